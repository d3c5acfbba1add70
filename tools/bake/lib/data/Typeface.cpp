/*
 * Finds the typeface's files in the package under the modules folder, plans copies of them and of
 * the licence for the output, and reads from them which characters can be drawn. The copies, the
 * file lists and the character set share one path helper and one list of subsets, so a new subset
 * reaches all three.
 */
#include "data/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace lumbrook::bake {

namespace {

constexpr std::string_view PACKAGE = "@fontsource/m-plus-rounded-1c";
constexpr std::array SUBSETS = {"latin", "latin-ext", "greek"};
constexpr std::array WEIGHTS = {800, 900};

Path fontFile(const Folders& folders, std::string_view subset, int weight) {
    return folders.modules / PACKAGE / fmt::format("files/m-plus-rounded-1c-{}-{}-normal.woff", subset, weight);
}

} // namespace

std::vector<Path> typefaceFiles(const Folders& folders, int weight) {
    std::vector<Path> files;
    for (const char* subset : SUBSETS)
        files.push_back(fontFile(folders, subset, weight));
    return files;
}

void planTypeface(Oven& oven) {
    for (const char* subset : SUBSETS)
        for (const int weight : WEIGHTS)
            oven.write(fmt::format("package/fonts/{}-{}.woff", subset, weight),
                       readFile(fontFile(oven.folders(), subset, weight)));
    oven.write("package/licences/m-plus-rounded-1c.txt", readFile(oven.folders().modules / PACKAGE / "LICENSE"));
}

// Reads only the first weight, 800, of each subset and merges the character maps, so the answer
// holds for 900 only while both weights cover the same characters.
std::set<char32_t> drawableCharacters(const Folders& folders) {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    // Closing the library closes its faces.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library(opened, FT_Done_FreeType);

    std::set<char32_t> characters;
    for (const char* subset : SUBSETS) {
        const Path file = fontFile(folders, subset, WEIGHTS.front());
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.c_str(), 0, &face))
            throw ContentError(file.string(), "is not a font");
        FT_UInt glyph = 0;
        // FreeType marks the end of a character map by setting the glyph to 0, so the loop tests
        // the glyph and not the code.
        for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph; code = FT_Get_Next_Char(face, code, &glyph))
            characters.insert(static_cast<char32_t>(code));
    }
    return characters;
}

} // namespace lumbrook::bake
