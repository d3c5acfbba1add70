/*
 * Runs the whole bake on small content folders and checks the package that comes out: atlases,
 * clips, sounds, fonts, game data and the errors for bad content. Each test writes source files
 * below a temporary folder, calls bake and reads the results back, mostly through the platform's
 * own readers. A test may write and bake again; the build and cache folders stay between its
 * bakes, which the checks on what is made again depend on.
 */
#include "Bake.h"

#include "Support.h"
#include "platform/clips/AnimationClip.h"
#include "platform/clips/ClipBundle.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/data/Zlib.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Runtime.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace lumbrook::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class BakeTest : public testing::Test {
protected:
    // The least that the tests share. "1" and "2" are other names for red and blue, so that a
    // sprite can pick a colour by a loop's number. Of the three shades, the second is "body" and
    // the third "dark". Nothing fills empty.atf or the bundle Empty unless a test does so.
    BakeTest() {
        write("palette.json", R"({"red": ["#ff8080", "#ff0000", "#800000"], "1": "red",
                                  "blue": ["#8080ff", "#0000ff", "#000080"], "2": "blue"})");
        write("catalog.json", R"({"atlases": ["game.atf", "map.jpg", "empty.atf"], "bundles": ["Pops", "Empty"]})");
    }

    void write(const Path& file, std::string_view text) { putFile(root / "content" / file, text); }
    void bake() { bakeAll({root / "content", LUMBROOK_MODULES, LUMBROOK_SOUND_FONT, root / "build", root / "cache"}); }
    Path packaged(const Path& file) const { return root / "build/package" / file; }
    Path graphic(const Path& file) const { return packaged("assets/graphics/mobile") / file; }
    Value gameData() const { return amf3::decode(zlib::decompress(readFile(packaged("assets/mobileData.bin")))); }
    int revision() const { return json::parse(readFile(packaged("server/revision.json")))["dataRev"].toInt(); }

    /// The pixel of an atlas at a point of a sprite, given in units from its top left corner.
    std::uint32_t pixelOf(const Path& sheet, std::string_view sprite, Point point) const {
        // A sheet or sprite that is missing makes value() or at() throw, so the test fails there
        // rather than on a wrong colour.
        const Bitmap bitmap = Bitmap::decode(readFile(graphic(sheet))).value();
        const auto atlas = TextureAtlas::fromFile(graphic(sheet).replace_extension(".xml"));
        // The place is a fraction of the sheet, which makes the lookup independent of the sprite's
        // density: 0.25 across a sheet of 256 pixels is column 64. The colour comes back with
        // alpha in the top byte, so 0xFFFF0000 is solid red.
        const Point place = atlas->textures().at(std::string(sprite))->surfaceCoordinates(point);
        return bitmap.pixelAt(static_cast<int>(place.x * bitmap.size.width),
                              static_cast<int>(place.y * bitmap.size.height));
    }

    // Members are built in this order and destroyed in reverse. The runtime therefore outlives the
    // rest, and root can take its path from a folder that exists already.
    Runtime runtime;
    TemporaryFolder folder;
    const Path root = folder.path();
};

TEST_F(BakeTest, SpritesComeFromTemplatesAndVariantsAndKeepTheirEdges) {
    // W is the width of the sprite that uses the template, so a flag is half as wide unless told
    // otherwise: 20 in a sprite of 40. The gradient's id is the same in each use, which the sprite
    // "copy" below puts to the test.
    write("art/kit.svg", R"(<svg><template name="flag" color="red" w="{W/2}">
        <linearGradient id="paint"><stop stop-color="color.body"/></linearGradient>
        <box w="{w}" fill='url(#paint)'/><slot/></template></svg>)");
    // Positions count from the sprite's centre. In flag1 the red flag at -10 covers the left half
    // and the blue one at 10 the right; flag2 has them the other way round, with a white box of 6
    // in the middle of its right flag.
    write("art/flags.svg", R"(<svg atlas="game map">
        <sprite name="flag{c}" for="c:1..2" size="40 20">
          <flag color="{c}" at="-10 0"/>
          <flag color="{3-c}" at="10 0"><box if="c==2" w="6" h="6" fill="white"/></flag>
        </sprite>
        <sprite name="copy" size="40 20" atlas="game"><draw sprite="flag1"/><draw sprite="flag2" at="30 0"/></sprite>
        <sprite name="heart" size="40" atlas="game"><icon name="red-heart"/></sprite>
        <sprite file="server/photo.jpg" size="30" density="1"><box fill="blue"/></sprite></svg>)");
    bake();

    EXPECT_EQ(TextureAtlas::fromFile(graphic("game.xml"))->texture("flag1")->size(), (Point{40, 20}));
    EXPECT_EQ(pixelOf("game.atf", "flag1", {5, 10}), 0xFFFF0000);
    EXPECT_EQ(pixelOf("game.atf", "flag1", {30, 10}), 0xFF0000FF);
    EXPECT_EQ(pixelOf("game.atf", "flag2", {30, 10}), 0xFFFFFFFF);
    // flag2 is drawn 30 to the right, so its blue left half covers 30 to 50 in the copy. If both
    // drawings shared the gradient "paint", this point could come out red like flag1's left half.
    EXPECT_EQ(pixelOf("game.atf", "copy", {35, 2}), 0xFF0000FF) << "the second sprite drawn has its own gradient";
    EXPECT_EQ(pixelOf("game.atf", "flag1", {-1, -1}), 0xFFFF0000) << "the margin repeats the edge";
    // Only the top four bits of alpha are compared, so the heart's middle may be any colour with
    // an alpha of at least 0xF0.
    EXPECT_EQ(pixelOf("game.atf", "heart", {20, 20}) >> 28, 0xFU);
    EXPECT_EQ(pixelOf("game.atf", "heart", {1, 39}), 0U);
    // JPEG is lossy, hence a tolerance instead of an exact colour. The lowest byte is the blue
    // channel.
    EXPECT_NEAR(pixelOf("map.jpg", "flag2", {0, 0}) & 0xFF, 0xFF, 4);
    EXPECT_EQ(Bitmap::measure(readFile(packaged("server/photo.jpg"))), (PixelSize{30, 30}));
    // An atlas and a bundle that the catalog names are written even if nothing goes into them.
    EXPECT_TRUE(TextureAtlas::fromFile(graphic("empty.xml")));
    EXPECT_TRUE(ClipBundle::read(readFile(graphic("animations/Empty.zip"))));
}

TEST_F(BakeTest, AButtonsFaceIsNotedWhereItWasDrawnAndOnlyWhenItIsTheOnlyOne) {
    write("art/kit.svg", R"(<svg><template name="key" w="{W}" h="{H}">
        <box w="{w}" h="{h}" fill="blue"/><g at="0 -4"><face w="{w-6}" h="{h-14}" r="8"/><slot/></g></template></svg>)");
    write("art/keys.svg", R"(<svg atlas="game">
        <sprite name="plain" size="100 40"><key/></sprite>
        <sprite name="placed" size="100 40" origin="0 0"><key w="40" h="30" at="30 20" scale="2 1"/></sprite>
        <sprite name="two" size="100 40"><key/><key at="10 0"/></sprite>
        <sprite name="turned" size="100 40"><key rotate="90"/></sprite>
        <sprite name="drawn" size="100 40"><draw sprite="plain"/></sprite></svg>)");
    bake();

    const auto atlas = TextureAtlas::fromFile(graphic("game.xml"));
    ASSERT_TRUE(atlas);
    const auto faceOf = [&](const char* name) { return atlas->texture(name)->face(); };
    ASSERT_TRUE(faceOf("plain"));
    // The face is 100 - 6 = 94 wide and 40 - 14 = 26 high, and its group lifts its centre from 20
    // to 16. Its left edge is thus 50 - 47 = 3 and its top 16 - 13 = 3.
    EXPECT_EQ(faceOf("plain")->box, (Rectangle{3, 20 - 4 - 13, 94, 26}));
    EXPECT_EQ(faceOf("plain")->radius, 8);
    ASSERT_TRUE(faceOf("placed"));
    // The origin is the top left corner here, so the key's centre is at 30, 20. The face is 34 by
    // 16 before the scale, which doubles only its width to 68. Its box may start left of the
    // sprite, at -4, and the radius does not grow with the width.
    EXPECT_EQ(faceOf("placed")->box, (Rectangle{30 - 34, 20 - 4 - 8, 68, 16}));
    EXPECT_EQ(faceOf("placed")->radius, 8);
    EXPECT_FALSE(faceOf("two")) << "which of two faces a label lies on is not known";
    EXPECT_FALSE(faceOf("turned"));
    EXPECT_FALSE(faceOf("drawn")) << "a sprite drawn into another is not followed";
    EXPECT_EQ(pixelOf("game.atf", "plain", {50, 20}), 0xFF0000FF) << "a face draws nothing";
}

TEST_F(BakeTest, AFramesInnerAreaIsNotedBesideTheFaceOfTheRibbonItCarries) {
    write("art/frames.svg", R"(<svg atlas="game">
        <sprite name="alert" size="100 80" origin="50 0"><box w="100" h="60" at="0 50" fill="blue"/>
          <inner w="80" h="40" r="6" at="0 50"/><face w="60" h="16" r="8" at="0 10"/></sprite>
        <sprite name="bare" size="100 80"><box fill="blue"/></sprite></svg>)");
    bake();

    const auto atlas = TextureAtlas::fromFile(graphic("game.xml"));
    ASSERT_TRUE(atlas);
    const auto& inner = atlas->texture("alert")->inner();
    ASSERT_TRUE(inner);
    // The origin "50 0" puts x = 0 in the middle and y = 0 at the top. An inner area of 80 by 40
    // around 0, 50 therefore runs from 10 to 90 across and from 30 to 70 down.
    EXPECT_EQ(inner->box, (Rectangle{10, 30, 80, 40}));
    EXPECT_EQ(inner->radius, 6);
    ASSERT_TRUE(atlas->texture("alert")->face());
    EXPECT_EQ(atlas->texture("alert")->face()->box, (Rectangle{20, 2, 60, 16}));
    EXPECT_FALSE(atlas->texture("bare")->inner());
    EXPECT_EQ(pixelOf("game.atf", "alert", {50, 50}), 0xFF0000FF) << "an inner area draws nothing";
}

TEST_F(BakeTest, ASolidAreaIsNotedForTheRendererOnceItIsSeenToBeSolid) {
    write("art/banks.svg", R"(<svg atlas="game">
        <sprite name="bank" size="100 80"><box w="60" h="80" at="20 0" fill="blue"/><circle r="20" at="-20 0"
          fill="blue"/><opaque w="56" h="80" at="22 0"/></sprite></svg>)");
    bake();
    const auto atlas = TextureAtlas::fromFile(graphic("game.xml"));
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->texture("bank")->opaque());
    // The middle of the sprite is at 50, so the area's centre is at 72 and its left edge at 72 -
    // 28 = 44. That lies within the box, which begins at 40.
    EXPECT_EQ(*atlas->texture("bank")->opaque(), (Rectangle{44, 0, 56, 80}));
    EXPECT_EQ(pixelOf("game.atf", "bank", {45, 5}), 0xFF0000FF) << "a solid area draws nothing";

    // Reaching the circle's transparent corners.
    write("art/banks.svg", R"(<svg atlas="game">
        <sprite name="bank" size="100 80"><box w="60" h="80" at="20 0" fill="blue"/><circle r="20" at="-20 0"
          fill="blue"/><opaque w="70" h="80" at="15 0"/></sprite></svg>)");
    // The area now begins at 50 + 15 - 35 = 30, ten units left of the box. Only the circle is
    // there, and it leaves the top and bottom of the sprite clear, so the claim is refused instead
    // of being passed on to the renderer.
    EXPECT_THAT([this] { bake(); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("banks.svg"), HasSubstr("not solid"))));
}

TEST_F(BakeTest, LevelsFollowTheRouteAndLeaveBridgesAndGatesARow) {
    // Each character of rows stands for one row, so the 160 units are cut into eight slices of 20.
    // The blue box covers 140 to 160, the lowest row.
    write("art/land.svg", R"(<svg atlas="map" density="1"><sprite name="map_slice7" size="40 160" rows="01c34321">
        <box fill="red"/><box h="20" at="0 70" fill="blue"/></sprite></svg>)");
    write("config/map.json", R"({"LOCKS": [{"level": 4}], "MAP_ANIMATIONS": [{"id": "duck"}]})");
    write("route.json", R"([{"stretches": [7], "swimmer": "duck"}])");
    const auto writeLevel = [&](int number) {
        write(fmt::format("levels/{}.txt", number),
              fmt::format("level {} bubbles=9 colorsNum=1 score=900\nstars 100 150 200\ntask colorTask 1 3\n"
                          "| 1 1 1 1 1 1 1 1 1 1 1\n",
                          number));
    };
    for (int number = 1; number <= 5; ++number)
        writeLevel(number);
    bake();

    std::string places;
    const Value data = gameData();
    for (const Value& record : data["LEVELS"].items()) {
        // The fourth entry of a level's record holds its named fields, the place on the map among
        // them.
        const Value& place = record[3];
        places +=
            fmt::format("{}@{}{} ", place["mapSlice"].toInt(), place["mapPos"].toInt(), place["sliceAnim"].textOr(""));
    }
    // Slices are numbered from 701 and mapPos is the row's digit. Row "c" is the bridge, so 703
    // carries no level. The lock at level 4 takes 705, which moves level 4 on to 706. The swimmer
    // shows on one slice only.
    EXPECT_EQ(places, "701@0 702@1duck 704@3 706@3 707@2 ");
    EXPECT_EQ(TextureAtlas::fromFile(graphic("map.xml"))->texture("map_slice701")->size(), (Point{40, 20}));
    // Blue here shows that the rows are counted from the bottom: the first slice is the lowest
    // one, not the red top of the picture.
    EXPECT_NEAR(pixelOf("map.jpg", "map_slice701", {20, 10}) & 0xFF, 0xFF, 8);

    writeLevel(6);
    EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::exception>(HasSubstr("the route ends before level 6")));
}

TEST_F(BakeTest, ClipsMoveAsWritten) {
    write("clips/pops.xml", R"xml(<clips bundle="Pops">
        <motion name="slide" by="10" keys="0 x=0, 100% x={by} linear"/>
        <clip name="chest" sequences="idle:4 open:11 gone:1">
          <part at="100 0" in="idle open" do="x2: slide" on-open="5..10: slide(by=50) | 10 s=2 linear">
            <part size="40 20" density=".5"><box fill="red"/></part>
          </part>
        </clip></clips>)xml");
    bake();

    const auto clip = ClipBundle::read(readFile(graphic("animations/Pops.zip")))->createClip("chest");
    struct Expected {
        int frame;
        double centre;
        double width;
    };
    // The sequences cover frames 1 to 4, 5 to 15 and 16. In idle the slide runs twice, two frames
    // each, so frame 2 is halfway at 105 and frame 3 starts over. In open its own motion replaces
    // that one: frame 10 is 5 frames in, where the slide by 50 only begins and the scale is 1.5,
    // giving 40 * 1.5 = 60. Frame 11 has moved 10 and is 1.6 times as wide. In gone the part is
    // absent, so the bounds are empty.
    for (const auto [frame, centre, width] :
         {Expected{1, 100, 40}, {2, 105, 40}, {3, 100, 40}, {10, 100, 60}, {11, 110, 64}, {15, 150, 80}, {16, 0, 0}}) {
        clip->gotoAndStop(frame);
        EXPECT_NEAR(clip->bounds().center().x, centre, 0.01) << "frame " << frame;
        EXPECT_NEAR(clip->width(), width, 0.01) << "frame " << frame;
    }
    clip->setSequence("open", false);
    EXPECT_EQ(clip->currentFrame(), 5);
}

// A sequence's name may hold blanks: commas then part the names, and "_" stands for a blank in an attribute's name.
TEST_F(BakeTest, ASequenceNameMayHoldBlanks) {
    // "idle" takes frames 1 and 2, "chest opening" 3 to 6. The motion's keys count from the start
    // of the sequence, so its last key, 3, falls on frame 6.
    write("clips/pops.xml", R"xml(<clips bundle="Pops">
        <clip name="chest" sequences="idle:2, chest opening:4">
          <part at="100 0" in="idle, chest opening" on-chest_opening="0 x=0, 3 x=30 linear">
            <part size="40 20"><box fill="red"/></part>
          </part>
          <part at="0 0" in="chest opening" size="10 10"><box fill="blue"/></part>
        </clip></clips>)xml");
    bake();

    const auto clip = ClipBundle::read(readFile(graphic("animations/Pops.zip")))->createClip("chest");
    ASSERT_TRUE(clip->hasSequence("chest opening"));
    EXPECT_FALSE(clip->hasSequence("chest"));
    clip->setSequence("chest opening", false);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(6);
    // The red part has moved 30 from 100 and reaches 20 beyond its centre: 100 + 30 + 20 = 150.
    EXPECT_NEAR(clip->bounds().right(), 150, 0.01);
    clip->gotoAndStop(1);
    EXPECT_NEAR(clip->bounds().x, 80, 0.01) << "the blue part shows only while the chest opens";
}

TEST_F(BakeTest, SoftAndLoudEffectsEndUpAlikeWithoutClipping) {
    write("sounds/a.xml", R"(<sounds><sound name="soft" volume=".5" synch="1" level=".2" flute="C5?:3"/>
                                     <sound name="loud" strings="C4+E4+G4+C5!:3"/></sounds>)");
    bake();

    // The volume and synch go to the game as data; the level does not appear there.
    EXPECT_EQ(gameData()["SOUNDS"]["soft"], json::parse(R"({"volume": 0.5, "synch": true})"));
    const zip::Entries bank = zip::read(readFile(packaged("assets/sounds/Sounds.zip")));
    ASSERT_EQ(bank.size(), 2U);
    for (const auto& [name, wav] : bank) {
        // The samples follow the 44 bytes of a plain WAV header, 16 bits each with the low byte
        // first. The high byte with its sign is enough for a rough peak, and the loop's condition
        // keeps at + 1 inside the data.
        constexpr std::size_t HEADER = 44;
        int peak = 0;
        for (std::size_t at = HEADER; at + 1 < wav.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<signed char>(wav[at + 1])));
        // A full peak would be 1. Both sounds must lie between the same bounds, high bytes of 26
        // to 115, though one is a soft single note and the other a loud chord.
        EXPECT_THAT(peak / 128.0, AllOf(testing::Gt(0.2), testing::Lt(0.9))) << name;
    }
}

TEST_F(BakeTest, GameDataIsMergedAndWrittenOut) {
    // The two files give different keys of CONFIG, which are joined. SERVER must end up beside the
    // server and not in the data that the game receives.
    write("config/a.json", R"({"CONFIG": {"A": 1}, "SERVER": {"secret": 2}} // A comment.)");
    write("config/b.json", R"({"CONFIG": {"B": [2]}})");
    write("layout/a.json",
          R"({"presets": {"title": {"size": 40, "color": "#red.dark", "offsets": {"x": 1, "y": 2}}}})");
    write("layout/b.json", R"({"P": {"a": {"use": "title", "xy": [1, 2], "offsets": {"y": 5}},
                                     "b": {"use": "P.a", "color": "#0000ff", "grid": [1, 2, 3, 4]},
                                     "c": {"scale": 0.5, "scaleX": -0.5}}})");
    write("text/en/a.json", R"({"level": "Level %0"})");
    write("text/el/a.json", R"({"level": "Επίπεδο %0"})");
    // Exercises the forms a level file may use: a comment, a quoted value with a comma, which
    // stays a text, fields added by a set line, and a row with extra blanks in front, which are
    // dropped.
    write("levels/a.txt", "// The first.\nlevel 1 bubbles=20 colorsNum=2 score=900 addMoves=\"2,3\"\nset hard=true\n"
                          "stars 100 150 200\ntask colorTask 1 3\n| 1 1 1 2 2 2 1 1 1 2 2\n|  2 2 1 1 - - - - - -\n");
    bake();

    const Value data = gameData();
    EXPECT_EQ(data["CONFIG"], json::parse(R"({"A": 1, "B": [2]})"));
    EXPECT_FALSE(data.has("SERVER"));
    EXPECT_EQ(readFile(packaged("server/config.json")), R"({"secret":2})");
    // Presets are merged key by key: "a" keeps the title's offset x of 1 and replaces only y with
    // 5, while its xy becomes x and y. "b" builds on the finished "a" and changes the colour.
    // 8388608 is 0x800000, the dark red. In "c" the scale fills in both axes, but scaleX, being
    // more exact, wins.
    EXPECT_EQ(data["LAYOUT"], json::parse(R"({"P": {
        "a": {"size": 40, "color": 8388608, "x": 1, "y": 2, "offsets": {"x": 1, "y": 5}},
        "b": {"size": 40, "color": 255, "x": 1, "y": 2, "offsets": {"x": 1, "y": 5},
              "grid": {"x": 1, "y": 2, "width": 3, "height": 4}},
        "c": {"scaleX": -0.5, "scaleY": 0.5}}})"));
    EXPECT_EQ(data["LOCALES"][1], json::parse(R"({"id": "en", "keys": {"level": "Level %0"}})"));
    EXPECT_EQ(data["LEVELS"], json::parse(R"([[1, "color", [100, 150, 200],
        {"bubbles": 20, "colorsNum": 2, "score": 900, "addMoves": "2,3", "hard": true,
         "tasks": [{"taskType": "colorTask", "target": 1, "amount": 3, "achieved": 0}]},
        ["1 1 1 2 2 2 1 1 1 2 2", "2 2 1 1 - - - - - -"]]])"));
}

TEST_F(BakeTest, OnlyWhatChangedIsMadeAgainAndChangedDataGetsAHigherRevision) {
    write("art/a.svg", R"(<svg><sprite name="a" size="8" atlas="game"/><sprite file="old.png" size="8"/></svg>)");
    write("config/a.json", R"({"CONFIG": {"A": 1}})");
    bake();
    const int first = revision();
    // Set back an hour, a sheet that is written again shows a clearly different time, even if the
    // bakes follow each other at once.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* sheet : {"game.atf", "map.jpg"})
        fs::last_write_time(graphic(sheet), longAgo);

    write("art/a.svg", R"(<svg><sprite name="a" size="8" atlas="game"><box fill="red"/></sprite></svg>)");
    fs::remove(graphic("empty.atf"));
    // Three things happen in one bake: the changed sprite is redrawn, the deleted sheet is made
    // again though its content did not change, and old.png goes because no sprite asks for it any
    // more. The untouched map keeps its old time.
    bake();
    EXPECT_EQ(pixelOf("game.atf", "a", {4, 4}), 0xFFFF0000);
    EXPECT_EQ(fs::last_write_time(graphic("map.jpg")), longAgo);
    EXPECT_TRUE(fs::exists(graphic("empty.atf")));
    EXPECT_FALSE(fs::exists(packaged("old.png")));
    // A change in the art alone leaves the data's revision as it was.
    EXPECT_EQ(revision(), first);

    write("config/a.json", R"({"CONFIG": {"A": 2}})");
    bake();
    EXPECT_GT(revision(), first);
}

TEST_F(BakeTest, EveryLanguageHasTheTextsOfEnglishWithTheirPlaceholdersInLettersOfTheTypeface) {
    write("config/a.json", R"({"CONFIG": {"A": 1}})");
    write("text/en/a.json", R"({"level": "Level %0", "gift": "%0 sent you %1", "ok": "OK"})");
    write("text/en/b.json", R"({"bye": "Bye!%nSee you"})");
    // The English text has a %n that this one lacks. It counts as no placeholder, so the first
    // case below still passes.
    const std::string b = R"({"bye": "Tschüss!"})";
    struct Case {
        std::string a; // text/de/a.json
        std::string b; // text/de/b.json, or none
        std::string file;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {R"({"level": "Stufe %0", "gift": "%1 von %0", "ok": "OK"})", b, "", ""},
        {R"({"level": "Stufe %0", "gift": "%1 von %0"})", b, "text/de/a.json", "\"ok\" is missing in de"},
        {R"({"level": "Stufe %0", "gift": "%1 von %0", "ok": "OK"})", "", "text/de/b.json", "\"bye\" is missing"},
        {R"({"level": "Stufe %0", "gift": "%1 von %0", "ok": "OK", "bye": "Tschüss"})", "", "text/de/a.json",
         "\"bye\" belongs in b.json"},
        {R"({"level": "Stufe %0", "gift": "%1 von %0", "ok": "OK", "lvl": "Stufe"})", b, "text/de/a.json",
         "\"lvl\" is not an English key"},
        {R"({"level": "Stufe %1", "gift": "%1 von %0", "ok": "OK"})", b, "text/de/a.json",
         "\"level\" should have the placeholders [%0]"},
        {R"({"level": "Stufe", "gift": "%1 von %0", "ok": "OK"})", b, "text/de/a.json", "placeholders [%0]"},
        {R"({"level": "Stufe %0", "gift": "%0 schickt dir etwas", "ok": "OK"})", b, "text/de/a.json",
         "\"gift\" should have the placeholders [%0 %1]"},
        {R"({"level": "Stufe %0 von %10", "gift": "%1 von %0", "ok": "OK"})", b, "text/de/a.json", "placeholders [%0]"},
        {R"({"level": "Уровень %0", "gift": "%1 von %0", "ok": "OK"})", b, "text/de/a.json",
         "\"У\" (U+0423), which the typeface lacks"},
        {R"({"level": "Stufe %0", "gift": "%1 von %0", "ok": ""})", b, "text/de/a.json", "\"ok\" should be a text"},
        {R"({"level": "Stufe %0", "gift": "%1 von %0", "ok": 1})", b, "text/de/a.json", "\"ok\" should be a text"},
    };
    // A case without a reason is the good one and must bake. The others must name the file to
    // correct, even text/de/b.json when it does not exist.
    for (const auto& [a, b, file, reason] : cases) {
        // Clears what the case before wrote; otherwise its b.json would still be there for a case
        // that is meant to have none.
        fs::remove_all(root / "content/text/de");
        write("text/de/a.json", a);
        if (!b.empty())
            write("text/de/b.json", b);
        if (reason.empty())
            EXPECT_NO_THROW(bake()) << a;
        else
            EXPECT_THAT([this] { bake(); },
                        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(file + ": error: "), HasSubstr(reason))))
                << a;
    }
}

TEST_F(BakeTest, TheBitmapFontIsSetForEveryTextAndLandsInTheAtlasesNamed) {
    write("catalog.json", R"({"atlases": ["game.atf", "map.jpg", "empty.atf"], "bitmapFont": ["game", "empty"]})");
    write("text/en/words.json", R"({"greeting": "Grüße, Ωμέγα"})");
    bake();

    pugi::xml_document table;
    ASSERT_TRUE(table.load_file(packaged("fonts/MergeProBitmap.fnt").c_str()));
    const pugi::xml_node font = table.child("font");
    std::map<char32_t, pugi::xml_node> glyphs;
    for (const pugi::xml_node glyph : font.child("chars").children("char"))
        glyphs[glyph.attribute("id").as_uint()] = glyph;
    // The plain ASCII characters are in the font whether or not a text uses them. The accented and
    // Greek ones are there because of the greeting, and the Cyrillic letter below is not, as no
    // text has it.
    for (const char32_t character : std::u32string_view(U" 09AZaz~üßΩμέγα,"))
        EXPECT_TRUE(glyphs.contains(character)) << static_cast<unsigned>(character);
    EXPECT_FALSE(glyphs.contains(U'Ж'));

    const Point sheet{font.child("common").attribute("scaleW").as_double(),
                      font.child("common").attribute("scaleH").as_double()};
    for (const char* atlas : {"game", "empty"}) {
        const auto region = TextureAtlas::fromFile(graphic(atlas) += ".xml")->texture("MergeProBitmap");
        ASSERT_TRUE(region) << atlas;
        EXPECT_EQ(region->size() * region->scale(), sheet) << atlas;
    }
    EXPECT_FALSE(TextureAtlas::fromFile(graphic("map.xml"))->texture("MergeProBitmap"));
    // White letters on a clear ground: the middle of an "I" is solid, and its corner clear.
    const pugi::xml_node letter = glyphs.at(U'I');
    const Point middle{letter.attribute("x").as_double() + letter.attribute("width").as_double() / 2,
                       letter.attribute("y").as_double() + letter.attribute("height").as_double() / 2};
    // The glyph table counts in pixels of the font's sheet but pixelOf in units, of which one is
    // 1.5 pixels here: pixel 30 is unit 20.
    EXPECT_EQ(pixelOf("game.atf", "MergeProBitmap", middle * (1 / 1.5)), 0xFFFFFFFF);
    EXPECT_EQ(pixelOf("game.atf", "MergeProBitmap", Point{0.5, 0.5}) >> 24, 0U);

    // The letters need a clear ground, which a JPEG cannot hold, so such an atlas is refused.
    write("catalog.json", R"({"atlases": ["game.atf", "map.jpg"], "bitmapFont": ["map"]})");
    EXPECT_THAT([this] { bake(); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("catalog.json"), HasSubstr("\"map\" is a .jpg"))));
    write("catalog.json", R"({"atlases": ["game.atf"], "bitmapFont": ["gaem"]})");
    EXPECT_THAT([this] { bake(); }, testing::ThrowsMessage<ContentError>(HasSubstr("no atlas \"gaem\"")));
}

TEST_F(BakeTest, BadContentIsRejectedWithFileAndReason) {
    // Good content that some cases need beside the bad: CONFIG.A can be reported as given already
    // only because this file gives it.
    write("config/a.json", R"({"CONFIG": {"A": 1}})");
    write("text/en/a.json", R"({"level": "Level %0"})");
    const auto sprite = [](std::string_view body) {
        return fmt::format("<svg atlas='game'>\n<sprite name='a' size='8'>{}</sprite></svg>", body);
    };
    const auto clip = [](std::string_view body) {
        return fmt::format("<clips bundle='Pops'><clip name='a' sequences='idle:2'>{}</clip></clips>", body);
    };
    struct Case {
        std::string file;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"art/bad.svg", sprite("<g>"), "bad.svg:2: error: Start-end tags mismatch"},
        {"art/bad.svg", sprite("<buton/>"), "bad.svg:2: error: <buton> is neither"},
        {"art/bad.svg", sprite("<icon name='no-such-bee'/>"), "no illustration \"no-such-bee\""},
        {"art/bad.svg", sprite("<box w='{width}'/>"), "no variable \"width\""},
        {"art/bad.svg", sprite("<box w='{1/0}'/>"), "no finite value"},
        {"art/bad.svg", sprite("<box fill='mauve.dark'/>"), "palette has no \"mauve\""},
        {"art/bad.svg", sprite("<draw sprite='a'/>"), "draws itself"},
        {"art/bad.svg", "<svg><template name='t'><t/></template><t/></svg>", "uses itself"},
        {"art/bad.svg", "<svg><template name='t' w='1'/><t width='2'/></svg>", "no attribute \"width\""},
        {"art/bad.svg", "<svg atlas='game'><sprite for='i:1..2' name='a' size='8'/></svg>", "already defined"},
        {"art/bad.svg", "<svg><sprite name='a' size='8' atlas='gaem'/></svg>", "no atlas \"gaem\""},
        {"art/bad.svg", "<svg><sprite file='../a.png' size='8'/></svg>", "inside the package"},
        {"clips/bad.xml", clip("<part sprite='b'/>"), "no sprite \"b\""},
        {"clips/bad.xml", clip("<part do='dance'/>"), "no motion \"dance\""},
        {"clips/bad.xml", clip("<part on-open='0 a=0'/>"), "no sequence \"open\""},
        {"clips/bad.xml", clip("<part do='5 x=1, 2 x=0'/>"), "out of order"},
        {"sounds/bad.xml", "<sounds><sound name='a' flute='H4'/></sounds>", "\"H4\" is not a note"},
        {"sounds/bad.xml", "<sounds><music name='a' beats='2' flute='C4:3'/></sounds>", "past the end"},
        {"config/bad.json", R"({"CONFIG": {"A": 2}})", "\"CONFIG.A\" is already given in"},
        {"config/bad.json", R"({"CONFIG": {"B": 1, "B": 2}})", "\"B\" is given twice"},
        {"config/bad.json", R"({"CONFG": {}})", "\"CONFG\" is not one of"},
        {"layout/bad.json", "{\n\"P\": }", "line 2"},
        {"layout/bad.json", R"({"P": {"a": {"use": "titel"}}})", "P.a: there is no preset"},
        {"layout/bad.json", R"({"P": {"use": "P"}})", "uses itself"},
        {"layout/bad.json", R"({"P": {"a": {"scale": [1, 2]}}})", "P.a: expected a number"},
        {"levels/bad.txt", "level 1\nlevel 1", "bad.txt:2: error: level 1 is already"},
        {"levels/bad.txt", "level 1\nstar 1", "bad.txt:2: error: cannot read"},
        {"levels/bad.txt",
         "level 7 bubbles=9 colorsNum=1 score=9\nstars 1 2 3\ntask beeTask 0 1\n| 1 1 1 2 2 2 1 1 1 2 2",
         "level 7: a bee level needs a bee"},
    };
    // The message must hold both the file and the reason, so a bake that fails over something else
    // does not pass for the expected error.
    for (const auto& [file, text, reason] : cases) {
        write(file, text);
        EXPECT_THAT([this] { bake(); }, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(reason))))
            << text;
        // Without this the next case could fail over this file instead of its own.
        fs::remove(root / "content" / file);
    }
}

} // namespace
} // namespace lumbrook::bake
