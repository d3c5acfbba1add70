/*
 * Checks how texts are looked up by locale, filled with values and loaded from JSON. Each test
 * makes its own manager. Texts are stored under a locale id, setLocale picks the locale that
 * getLang reads, and getLangForced names one for a single call. Loading from a package file does
 * not finish until the runtime is stepped.
 */
#include "core/managers/LangManager.h"

#include "support/PlatformTest.h"

namespace lumbrook {
namespace {

using LangManagerTest = PlatformTest;

TEST_F(LangManagerTest, FillsMarkers) {
    // A marker takes its whole number, so "%10" gives "ten" and not "one0". Markers inside a value
    // are filled too: "%2" becomes "%1" and then "y". "%n" turns into a line break before the
    // values go in, so a value of "%n" survives. An index without a value keeps its marker.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"%0 of %1", Value::list({3, 10}), "3 of 10"},
        {"%1 %10", Value::list({0, "one", 2, 3, 4, 5, 6, 7, 8, 9, "ten"}), "one ten"},
        {"A%nB %0", Value::list({"%n"}), "A\nB %n"},
        {"%2 and %1", Value::list({"x", "y", "%1"}), "y and y"},
        {"%0 %1", Value::list({"x"}), "x %1"},
    };
    const auto lang = make<LangManager>();
    for (const auto& [text, values, expected] : cases)
        EXPECT_EQ(lang->setKeywords(text, values.items()), expected);
}

TEST_F(LangManagerTest, AMissingTextShowsItsKeyNotAnotherLanguage) {
    const auto lang = make<LangManager>();
    // The second "de" entry has no keys and must not wipe the texts that the first one loaded.
    lang->loadLangObjects(json::parse(R"([{"id":"en","keys":{"ok":"OK %0","no":"No"}},
                                          {"id":"de","keys":{"ok":"Gut %0","blank":""}}, {"id":"de"}])"));
    lang->setLocale("de");
    EXPECT_EQ(lang->getLangForced("ok", "en", 1), "OK 1");
    EXPECT_EQ(lang->getLang("ok", 2.5), "Gut 2.5");
    EXPECT_EQ(lang->getLang("no"), "no");
    EXPECT_FALSE(lang->hasKey("blank"));
    // The failed getLang is noted under its key, while hasKey leaves no record.
    EXPECT_THAT(runtime().missing().at(Content::Text), testing::ElementsAre("no"));
}

TEST_F(LangManagerTest, PatternsGoInBeforeTheValues) {
    const auto lang = make<LangManager>();
    lang->addPattern("{coin}", "%0 coins");
    // Adding a pattern again replaces its expansion, so the price reads "gold" and not "coins".
    lang->addPattern("{coin}", "%0 gold");
    lang->loadLangObject(Value::object({{"price", "{coin}, {coin}"}}), "en");
    lang->setLocale("en");
    EXPECT_EQ(lang->getLang("price", 3), "3 gold, 3 gold");

    lang->setSupportedLocales(Value::list({"en", 7, "de"}));
    // Locales accumulate over calls, and the 7 is skipped because it is not a string.
    lang->setSupportedLocales(Value::list({"fr"}));
    EXPECT_THAT(lang->supportedLocales(), testing::ElementsAre("en", "de", "fr"));

    lang->destroy();
    EXPECT_FALSE(lang->isLocaleSet());
    EXPECT_TRUE(lang->supportedLocales().empty());
    EXPECT_EQ(lang->getLangForced("price", "en"), "price");
    EXPECT_EQ(lang->setKeywords("{coin}", {}), "{coin}");
}

TEST_F(LangManagerTest, LoadsALocalesTextsFromAFileAndTurnsToIt) {
    addToPackage("fr.json", R"({"ok":"D'accord"})");
    addToPackage("bad.json", "{");
    const auto lang = make<LangManager>();
    int completed = 0;
    lang->loadLangJSON("/fr.json", "fr", {lang, [&] { ++completed; }});
    lang->loadLangJSON("/bad.json", "de", {lang, [&] { ++completed; }});
    lang->loadLangJSON("/absent.json", "it", {lang, [&] { ++completed; }});
    lang->loadLangJSON("/fr.json"); // No locale to load it for.
    EXPECT_EQ(completed, 0);
    runtime().step();
    // Of the four loads only the French one calls back: broken JSON, an absent file and a load
    // without a locale leave the count at 1.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(lang->locale(), "fr");
    EXPECT_EQ(lang->getLang("ok"), "D'accord");
}

} // namespace
} // namespace lumbrook
