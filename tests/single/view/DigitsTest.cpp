#include "core/managers/LangManager.h"
#include "core/ui/ViewBuilder.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using DigitsTest = GameTest;

// A German reader takes 10,170 for ten point one seven: every language groups the digits its own way.
TEST_F(DigitsTest, NumbersAreGroupedAsThePlayersLanguageWritesThem) {
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"en", "10,170"},      {"de", "10.170"},      {"el", "10.170"},      {"es", "10.170"},
        {"fr", "10\u00a0170"}, {"it", "10.170"},      {"nb", "10\u00a0170"}, {"nl", "10.170"},
        {"pt", "10.170"},      {"sv", "10\u00a0170"}, {"tr", "10.170"},
    };
    LangManager& languages = Context::langManager();
    for (const auto& [locale, grouped] : cases) {
        languages.setLocale(locale);
        EXPECT_EQ(langDigits(10170), grouped) << locale;
        EXPECT_EQ(langDigits(999), "999") << locale;
    }
}

} // namespace
} // namespace lumbrook
