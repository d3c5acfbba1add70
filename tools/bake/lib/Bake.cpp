/*
 * Turns the content folder into the game's package. The sources are read first, then each plan
 * function hands its work to one shared Oven, and oven.run() comes after all of them. Some steps
 * feed later ones: the sprites go into art, bundles and game data, and the sound catalogue goes
 * into the game data.
 */
#include "Bake.h"

#include "Oven.h"
#include "art/Atlas.h"
#include "art/BitmapFont.h"
#include "art/SpriteBook.h"
#include "clips/Bundles.h"
#include "data/GameData.h"
#include "data/JsonSource.h"
#include "data/Typeface.h"
#include "markup/Markup.h"
#include "sound/Sounds.h"

namespace lumbrook::bake {

namespace {

void planLicences(Oven& oven) {
    const Folders& folders = oven.folders();
    for (const Path& licence : listFiles(folders.content / "licences", ".txt"))
        oven.write("package/licences" / licence.filename(), readFile(licence));
}

} // namespace

void bakeAll(const Folders& folders) {
    Oven oven(folders);
    const Palette palette(readJson(folders.content / "palette.json"));
    const Value catalog = readJson(folders.content / "catalog.json");

    // All three folders are loaded before the first expandFolder(), so expansion starts with the
    // markup of art, clips and sounds known.
    Markup markup(palette);
    markup.load(folders.content / "art", ".svg");
    markup.load(folders.content / "clips", ".xml");
    markup.load(folders.content / "sounds", ".xml");

    SpriteBook sprites(oven, palette, markup.expandFolder(folders.content / "art"));
    // A local of this function, so the sprite whose address planArt() receives still exists during
    // oven.run().
    const BitmapFont font(folders, catalog);
    oven.write(BitmapFont::TABLE_FILE, font.table());
    planArt(oven, sprites, catalog["atlases"], {&font.sprite()});
    planBundles(oven, sprites, markup, catalog["bundles"]);
    const Value soundCatalog = planSounds(oven, markup.expandFolder(folders.content / "sounds"));
    planGameData(oven, palette, sprites, soundCatalog);
    planTypeface(oven);
    planLicences(oven);
    oven.run();
}

} // namespace lumbrook::bake
