/*
 * Turns the elements of the sound files into recipes, which pair a key made from the content with
 * a function that makes the bytes. The score is read while planning, so mistakes in the notes show
 * at once, but recording waits until a recipe's function runs. A piece of music becomes a file of
 * its own, while the effects go together into one archive, whose recipe cooks theirs.
 */
#include "sound/Sounds.h"

#include "platform/data/Zip.h"
#include "sound/Recording.h"

namespace lumbrook::bake {

namespace {

const Path SOUNDS_FOLDER = "package/assets/sounds";

/// How a kind of piece is read and how loud it ends up.
struct Style {
    double tempo;
    double tail;     // Seconds.
    double loudness; // LUFS...
    double window;   // ...of the loudest stretch of this many seconds.
};
// At a tempo of 600 a beat is 0.1 s, so the lengths in an effect count tenths of a second.
constexpr Style EFFECT{600, 1.2, -18, 0.4};
constexpr Style MUSIC{100, 4, -17, 3};

Recipe recipeOf(const Element& source, const Path& soundFont) {
    const bool isMusic = source.tag == "music";
    const Style style = isMusic ? MUSIC : EFFECT;
    const Score score = Score::read(source, style.tempo);
    const double tail = std::clamp(source.number("tail", style.tail), 0.0, MUSIC.tail);
    // An effect with a length in beats is played in a loop, like the music.
    const bool loops = isMusic || source.has("beats");
    // Captures copies, since the recipe is used after this function and its score are gone.
    const auto record = [=] {
        Recording recording(score, tail, soundFont);
        if (loops)
            recording.closeLoop(score.length);
        else
            recording.trimEnd();
        // Before normalise, as mixing the sides can lower the peaks that limit the gain.
        if (!isMusic)
            recording.mixDown();
        recording.normalise(style.loudness, style.window);
        return isMusic ? recording.toMp3() : recording.toMonoWav();
    };
    // What shapes the sound of the piece has to be in this key. The volume is left out because it
    // goes into the catalogue and does not alter the recording.
    return {fingerprint(
                fmt::format("{} {} {} {} {} {}", source.tag, loops, tail, style.loudness, style.window, score.text())),
            [record, where = source.where] { return located(where, record); }};
}

} // namespace

Value planSounds(Oven& oven, const std::vector<Element>& sources) {
    Value catalog = Value::object();
    // Shared by effects and music, so a name can be used once across both.
    std::map<std::string, std::string> definedAt;
    std::map<std::string, Recipe> effects;
    // Gathers the names and keys of the effects, so that adding, renaming or changing one gives
    // the archive a new key.
    std::string contents = "bank";
    for (const Element& source : sources) {
        if (!isOneOf(source.tag, "sound music"))
            source.fail("<{}> cannot stand at the top of a sound file", source.tag);
        const std::string& name = source.text("name");
        if (const auto [other, added] = definedAt.emplace(name, source.where); !added)
            source.fail("the sound \"{}\" is already defined at {}", name, other->second);

        const Recipe recipe = recipeOf(source, oven.folders().soundFont);
        oven.prepare(recipe);
        if (source.tag == "music") {
            oven.write(SOUNDS_FOLDER / "music" / (name + ".mp3"), recipe);
            continue;
        }
        effects.emplace(name, recipe);
        contents += name + recipe.key;
        catalog.set(name,
                    Value::object({{"volume", source.number("volume", 1)}, {"synch", source.number("synch", 0) != 0}}));
    }
    // The effects are copied because the map ends with this function. The oven is held by
    // reference and has to outlive the recipe.
    oven.write(SOUNDS_FOLDER / "Sounds.zip", {fingerprint(contents), [&oven, effects] {
                                                  zip::Entries bank;
                                                  for (const auto& [name, recipe] : effects)
                                                      bank[name + ".wav"] = oven.cook(recipe);
                                                  return zip::write(bank);
                                              }});
    return catalog;
}

} // namespace lumbrook::bake
