/*
 * Composes the levels that have no hand-made version and gathers their texts into files of fifty.
 * A level's count in the list of retakes goes to the Composer as its take, so noting it once more
 * gives it other draws of chance. One Composer makes them all in rising order and avoids stacks it
 * has used, so an earlier level can affect a later one.
 */
#include "compose/Campaign.h"

#include "compose/Composer.h"

namespace lumbrook::levels {

namespace {

constexpr int LEVELS_PER_FILE = 50;
constexpr int RETAKES_PER_LINE = 24;
constexpr const char* RETAKES_FILE = "retakes.txt";
constexpr const char* HEADING =
    "// Written by `lumbrook-levels compose`. To change a level by hand, move it out of this folder.\n";

/// A level is listed once for each board of it that was turned down.
std::multiset<int> readRetakes(const bake::Path& workshop) {
    std::multiset<int> retakes;
    if (const bake::Path file = workshop / RETAKES_FILE; std::filesystem::exists(file))
        for (const std::string& word : bake::split(readFile(file)))
            retakes.insert(static_cast<int>(bake::located(file.string(), [&] { return bake::numberOf(word); })));
    return retakes;
}

} // namespace

std::map<std::string, std::string> composeCampaign(const bake::Path& workshop, const bake::Path& levelsFolder) {
    const std::multiset<int> retakes = readRetakes(workshop);
    const std::map<int, bake::Level> existing = bake::readLevelSources(levelsFolder);
    Composer composer(readShapes(workshop / "shapes"));

    std::map<std::string, std::string> files;
    for (int number = FIRST_COMPOSED_LEVEL; number <= LAST_LEVEL; ++number) {
        // A level that was composed before is made anew. Only hand-made ones are left out.
        if (existing.contains(number) && !existing.at(number).isComposed)
            continue;
        // Integer division finds the first level of the file: 50 gives 1, and 51 gives 51.
        const int first = (number - 1) / LEVELS_PER_FILE * LEVELS_PER_FILE + 1;
        const std::string name = fmt::format("{:03}-{:03}.txt", first, first + LEVELS_PER_FILE - 1);
        // The heading goes in only when the name is new. After that try_emplace returns the text
        // so far.
        files.try_emplace(name, HEADING).first->second +=
            textOf(composer.compose(number, static_cast<int>(retakes.count(number))));
    }
    return files;
}

void retake(const bake::Path& workshop, const std::vector<int>& numbers) {
    std::multiset<int> retakes = readRetakes(workshop);
    retakes.insert(numbers.begin(), numbers.end());
    std::string text;
    // A line ends after each 24th number and after the last.
    for (std::size_t count = 0; const int number : retakes)
        text += fmt::format("{}{}", number, ++count % RETAKES_PER_LINE == 0 || count == retakes.size() ? '\n' : ' ');
    bake::putFile(workshop / RETAKES_FILE, text);
}

} // namespace lumbrook::levels
