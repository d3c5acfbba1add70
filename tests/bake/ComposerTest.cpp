#include "compose/Campaign.h"
#include "data/Levels.h"
#include "platform/data/Files.h"

#include <gmock/gmock.h>

namespace lumbrook::levels {
namespace {

// What ships is what the composer writes, so that a change to it shows in the levels, where it is measured and looked
// at, and a file edited by hand is not silently written over.
TEST(ComposerTest, TheComposedFilesAreWhatTheComposerWrites) {
    const bake::Path sources = LUMBROOK_SOURCES;
    const bake::Path levels = sources / "content/levels";
    const std::map<std::string, std::string> files = composeCampaign(sources / "tools/levels", levels);
    EXPECT_FALSE(files.empty());
    for (const auto& [name, text] : files)
        EXPECT_TRUE(readFile(levels / bake::COMPOSED_FOLDER / name) == text) << name << ": `lumbrook-levels compose`";
}

} // namespace
} // namespace lumbrook::levels
