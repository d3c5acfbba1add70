#include "platform/data/Files.h"
#include "platform/data/PackageFolder.h"
#include "platform/data/Zlib.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/render/Levels.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Preloader.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Surface.h"
#include "platform/display/window/Window.h"
#include "platform/runtime/Runtime.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <numbers>
#include <ranges>
#include <thread>

namespace lumbrook {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color BACKGROUND = 0x204060;

/// A 60 by 60 picture: a red frame 20 wide around a middle that is green on the left and blue on the right.
Bitmap framedBitmap() {
    Bitmap bitmap{{60, 60}};
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const Color color = !Rectangle{20, 20, 20, 20}.contains(Point(x, y)) ? RED : x < 30 ? GREEN : BLUE;
            for (const Color channel : {color >> 16, color >> 8, color, 0xFFu})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    return bitmap;
}

/// A picture in which neighbouring pixels differ, so that every way of sampling it shows.
Bitmap patternBitmap(PixelSize size) {
    Bitmap bitmap{size};
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            for (const int channel : {x * 7 ^ y * 3, x * y, (x / 5 + y / 3) * 40, 255})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
    return bitmap;
}

/// Builds a scene out of exhibits, each with the colours it must show, and checks them in one picture.
class Rendering : public testing::Test {
protected:
    struct Probe {
        std::string exhibit;
        Point position;
        Color color;
    };

    Rendering() { stage->color = BACKGROUND; }
    ~Rendering() override { stage->dispose(); }

    /// The next free cell of the scene, 160 units square.
    Sprite& exhibit(const std::string& name, const std::vector<std::pair<Point, Color>>& colors) {
        const int index = stage->numChildren();
        auto cell = stage->add<Sprite>();
        cell->setPosition(Point(index % 4 * 180 + 10, index / 4 * 200 + 10));
        cell->add<TextField>(160, 24, name, 16, WHITE)->y = 164;
        for (const auto& [point, color] : colors)
            _probes.push_back({name, cell->position() + point, color});
        return *cell;
    }

    Bitmap checkPicture() {
        window.draw();
        Bitmap picture = window.renderer().readPixels();
        for (const auto& [name, position, color] : _probes) {
            const Color seen = picture.pixelAt(static_cast<int>(position.x), static_cast<int>(position.y));
            for (const int shift : {0, 8, 16})
                EXPECT_NEAR(seen >> shift & 0xFF, color >> shift & 0xFF, 3) << fmt::format("{} is {:x}", name, seen);
        }
        return picture;
    }

    /// Draws frames until the Preloader has readied and the renderer uploaded everything, and then one more, which
    /// shows all of it.
    void drawWhileBusy() {
        window.draw();
        for (int frame = 0; frame < 1000 && Preloader::shared().isBusy(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            window.draw();
        }
        window.draw();
    }

    void addImages();
    void addShapesAndMasks();
    void addEffects();
    void addTexts();

    Runtime clockwork;
    Ref<Stage> stage = make<Stage>();
    Window window{*stage, Window::Kind::Offscreen};
    Ref<Texture> framed = Texture::fromBitmap(framedBitmap());

private:
    std::vector<Probe> _probes;
};

void Rendering::addImages() {
    auto mirrored =
        exhibit("mirrored", {{{70, 80}, BLUE}, {{90, 80}, GREEN}, {{10, 80}, BACKGROUND}}).add<Image>(framed);
    mirrored->alignPivot();
    mirrored->setPosition({80, 80});
    mirrored->setScale(2);
    mirrored->scaleX = -2;
    mirrored->rotation = 0.3;

    auto half = exhibit("coordinates", {{{150, 80}, GREEN}, {{50, 80}, RED}}).add<Image>(framed);
    half->texCoords[1].x = half->texCoords[3].x = 0.5;
    half->setSize(160, 160);

    const auto atlas =
        TextureAtlas::fromXml(R"(<TextureAtlas scale="0.25"><SubTexture name="leaf" x="21" y="21" width="8"
        height="18" frameX="-20" frameY="-10" frameWidth="40" frameHeight="40"/></TextureAtlas>)",
                              framed);
    exhibit("trimmed", {{{95, 80}, GREEN}, {{75, 80}, BACKGROUND}, {{95, 35}, BACKGROUND}})
        .add<Image>(atlas->texture("leaf"));

    exhibit("nine slices", {{{15, 80}, RED}, {{30, 30}, GREEN}, {{130, 130}, BLUE}, {{80, 145}, RED}})
        .add<Scale9Image>(framed, Rectangle{20, 20, 20, 20})
        ->setSize(160, 160);
    exhibit("three slices", {{{30, 80}, GREEN}, {{30, 45}, RED}}).add<Scale3Image>(framed, 20, 20)->setSize(160, 160);
}

void Rendering::addShapesAndMasks() {
    auto shape = exhibit("shapes", {{{3, 3}, BACKGROUND}, {{80, 5}, GREEN}, {{80, 80}, 0x808000}}).add<Shape>();
    shape->fillRoundRectangle({0, 0, 160, 160}, 30, GREEN);
    shape->fillEllipse({20, 50, 120, 60}, RED, 0.5);

    auto outer = exhibit("nested masks", {{{10, 10}, BACKGROUND}, {{40, 80}, BLUE}, {{120, 80}, RED}}).add<Sprite>();
    auto circle = make<Shape>();
    circle->fillCircle({80, 80}, 80);
    outer->mask = circle;
    outer->add<Quad>(160, 160, RED);
    outer->add<Quad>(160, 160, BLUE)->mask = make<Quad>(80, 160);

    auto list = exhibit("scrolled", {{{50, 10}, RED}, {{50, 90}, GREEN}, {{50, 130}, BACKGROUND}, {{153, 50}, WHITE}})
                    .add<ScrollContainer>(160, 120);
    list->content().add<Image>(framed)->setSize(140, 300);
    list->setScrollPosition(60);
    list->setThumb(make<Quad>(10, 10));

    auto dimmer = std::make_shared<RenderTexture>(160, 160);
    dimmer->draw(make<Quad>(160, 160, BLUE));
    auto hole = make<Shape>();
    hole->fillCircle({80, 50}, 40);
    hole->blendMode = BlendMode::Erase;
    dimmer->draw(hole);
    exhibit("erased", {{{80, 50}, BACKGROUND}, {{80, 110}, BLUE}}).add<Image>(dimmer);
}

void Rendering::addEffects() {
    auto group = exhibit("grey, brighter", {{{10, 10}, 0x666666}}).add<Sprite>();
    group->colorFilter = ColorMatrixFilter().adjustBrightness(0.1);
    group->add<Quad>(160, 160, RED)->colorFilter = ColorMatrixFilter().adjustSaturation(-1);

    auto glowing = exhibit("glow", {{{48, 80}, WHITE}, {{52, 80}, RED}, {{10, 80}, BACKGROUND}}).add<Image>(framed);
    glowing->setPosition({50, 50});
    glowing->glow = GlowFilter{.blur = 24, .strength = 3};

    Sprite& blends = exhibit("alpha and add", {{{40, 80}, 0x902030}, {{120, 80}, 0xFF4060}});
    blends.add<Quad>(80, 160, RED)->alpha = 0.5;
    auto light = blends.add<Quad>(80, 160, RED);
    light->x = 80;
    light->blendMode = BlendMode::Add;
}

void Rendering::addTexts() {
    auto bar = exhibit("outline", {{{80, 80}, WHITE}, {{80, 98}, RED}, {{80, 120}, BACKGROUND}})
                   .add<TextField>(160, 160, "I", 40, WHITE, true);
    bar->glow = GlowFilter{.color = RED, .blur = 6};

    auto title = exhibit("shadow", {}).add<TextField>(160, 160, "Level 17 Play", 52, WHITE, true);
    title->autoScale = true;
    title->glow = GlowFilter{.color = 0x8E1424, .blur = 5};
    title->shadow = DropShadowFilter{.distance = 5, .angle = 90, .alpha = 0.6};

    auto wrapped =
        exhibit("wrapped", {}).add<TextField>(160, 160, "Free the bees! Ελληνικά, Türkçe ğış, żółć", 22, 0xFFE873);
    wrapped->hAlign = HAlign::Left;
    wrapped->vAlign = VAlign::Top;

    auto slanted = exhibit("italic", {}).add<TextField>(160, 160, "12,480\nright", 34, WHITE);
    slanted->hAlign = HAlign::Right;
    slanted->vAlign = VAlign::Bottom;
    slanted->italic = slanted->underline = true;

    exhibit("large", {}).add<TextField>(160, 160, "g", 120, WHITE, true)->glow =
        GlowFilter{.color = 0x2A7410, .blur = 12};
}

/// The picture is left in the working folder, to be looked at.
TEST_F(Rendering, EveryFeatureIsDrawnAndComesBackAfterALostContext) {
    int restorations = 0;
    stage->on(Stage::TEXTURES_RESTORED, stage.get(), [&] { ++restorations; });
    addImages();
    addShapesAndMasks();
    addEffects();
    addTexts();
    const Bitmap picture = checkPicture();
    picture.savePng("display-scene.png");
    EXPECT_EQ(restorations, 0) << "the first context restores nothing";

    window.renewContext();
    EXPECT_EQ(restorations, 0) << "announced once the pictures are back, not before";
    EXPECT_TRUE(checkPicture().pixels == picture.pixels);
    EXPECT_EQ(restorations, 1);
}

TEST_F(Rendering, SpritesAndTextShareFewDrawCallsAndWhatIsOutOfViewCostsNone) {
    stage->add<Image>(Texture::fromColor(720, 1280, BACKGROUND));
    const std::array sheets{framed, Texture::fromBitmap(framedBitmap())};
    std::vector<Ref<Sprite>> bubbles;
    std::vector<Ref<Image>> hidden;
    for (int i = 0; i < 200; ++i) {
        auto bubble = bubbles.emplace_back(stage->add<Sprite>());
        bubble->setPosition(Point(i % 11 * 64, i / 11 * 60));
        bubble->add<Image>(sheets[i % 2]);
        if (i % 10 == 0)
            bubble->add<TextField>(60, 60, std::to_string(i), 24, WHITE, i % 20 == 0)->glow = GlowFilter{.color = 0};
        hidden.push_back(stage->add<Image>(Texture::fromColor(60, 60)));
        hidden.back()->y = -61;
    }
    // The bubbles drift from frame to frame, in and out of view, and take a few calls, far fewer than one each.
    for (int frame = 0; frame < 3; ++frame) {
        window.draw();
        const int drawCalls = window.renderer().drawCalls();
        EXPECT_LE(drawCalls, 30);
        for (const auto& image : hidden)
            image->visible = false;
        window.draw();
        EXPECT_EQ(window.renderer().drawCalls(), drawCalls);
        for (const auto& image : hidden)
            image->visible = true;
        for (const auto& bubble : bubbles)
            bubble->setPosition(bubble->position() + Point(7, -23));
    }
}

// A black shade over the whole window, as behind a pop-up, darkens what lies under it, the window's own colour
// included, without a draw of its own, a colour-filtered figure's colour after its filter. One that leaves some of the
// window is drawn.
TEST_F(Rendering, AShadeOverTheWholeWindowDarkensWhatLiesUnderItWithoutADrawOfItsOwn) {
    stage->setStageSize(720, 1280);
    struct Case {
        const char* what;
        std::vector<double> shades; // Their opacities, each over the whole window.
        bool isOverPart = false;
        bool isOverFilter = false;
    };
    const std::vector<Case> cases{{"no shade", {}},
                                  {"one shade", {0.3}},
                                  {"two shades", {0.3, 0.6}},
                                  {"a shade over half", {0.3}, true},
                                  {"a filter", {}, false, true},
                                  {"a shade over a filter", {0.3}, false, true}};
    const auto darkened = [](Color color, double factor) {
        const auto channel = [&](int shift) {
            return static_cast<Color>(std::lround((color >> shift & 0xFF) * factor));
        };
        return channel(16) << 16 | channel(8) << 8 | channel(0);
    };
    std::map<bool, int> unshadedCalls; // With a filter or without.
    for (const auto& [what, shades, isOverPart, isOverFilter] : cases) {
        const auto scene = stage->add<Sprite>();
        const auto image = scene->add<Image>(framed);
        image->setPosition({100, 100});
        image->setSize(300, 300);
        if (isOverFilter)
            image->colorFilter = ColorMatrixFilter().adjustBrightness(0.2);
        scene->add<Quad>(50, 50, WHITE)->setPosition({500, 700});
        double factor = 1;
        for (const double opacity : shades) {
            const auto shade = scene->add<Quad>(720, isOverPart ? 640 : 1280, 0x000000);
            shade->alpha = opacity;
            factor *= (255 - std::lround(opacity * 255)) / 255.0;
        }
        window.draw();
        const Bitmap picture = window.renderer().readPixels();
        // The brightness adds a fifth of full intensity to each channel of the framed picture.
        const Color brightened = isOverFilter ? 0x333333 : 0;
        for (const auto& [point, color] : std::vector<std::pair<Point, Color>>{{{220, 250}, GREEN | brightened},
                                                                               {{110, 110}, RED | brightened},
                                                                               {{525, 725}, WHITE},
                                                                               {{600, 300}, BACKGROUND}}) {
            const Color expected = darkened(color, isOverPart && point.y >= 640 ? 1 : factor);
            const Color seen = picture.pixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
            for (const int shift : {0, 8, 16})
                EXPECT_NEAR(seen >> shift & 0xFF, expected >> shift & 0xFF, 2)
                    << fmt::format("{} at {}, {}: {:x}", what, point.x, point.y, seen);
        }
        const int calls = window.renderer().drawCalls();
        if (shades.empty())
            unshadedCalls[isOverFilter] = calls;
        else
            EXPECT_EQ(calls > unshadedCalls.at(isOverFilter), isOverPart) << what;
        scene->removeFromParent();
    }
}

TEST_F(Rendering, ATextFieldWithABorderOutlinesItsBoxOneUnitWideInItsColour) {
    stage->setStageSize(720, 1280);
    const Rectangle box{100, 100, 200, 60};
    // The edges' first units, and just inside them.
    const Point edges[] = {{100, 130}, {299, 130}, {200, 100}, {200, 159}};
    const Point inside[] = {{101, 130}, {298, 130}, {200, 101}, {200, 158}};
    for (const bool border : {false, true}) {
        SCOPED_TRACE(border ? "a border" : "none");
        const auto field = stage->add<TextField>(box.width, box.height, "", 20, RED);
        field->setPosition(box.position());
        field->border = border;
        window.draw();
        const Bitmap picture = window.renderer().readPixels();
        const auto seen = [&](Point point) {
            return picture.pixelAt(static_cast<int>(point.x), static_cast<int>(point.y)) & 0xFFFFFF;
        };
        for (const Point point : edges)
            EXPECT_EQ(seen(point), border ? RED : BACKGROUND) << point.x << ", " << point.y;
        for (const Point point : inside)
            EXPECT_EQ(seen(point), BACKGROUND) << point.x << ", " << point.y;
        field->removeFromParent();
    }
}

// What a picture notes as solid is not drawn under: a batch under it is cut to what the solid part leaves, and one
// that it covers whole is left out. A faded or turned picture hides nothing.
TEST_F(Rendering, WhatAPictureNotesAsSolidIsNotDrawnUnderIt) {
    stage->setStageSize(720, 1280);
    const auto solid = Texture::fromBitmap(framedBitmap());
    solid->setOpaque(Rectangle{0, 0, 60, 60});
    struct Case {
        const char* what;
        std::vector<Rectangle> covers; // Where each lies before it is turned.
        double alpha;
        double rotation;
        int drawCalls;
        std::optional<Color> seen; // At (350, 640).
    };
    const Rectangle whole{0, 0, 720, 1280};
    const std::vector<Case> cases{
        {"nothing over it", {}, 1, 0, 1, WHITE},
        {"one cover over all", {whole}, 1, 0, 1, GREEN},
        {"two covers that meet", {{0, 0, 400, 1280}, {320, 0, 400, 1280}}, 1, 0, 1, RED},
        {"two covers with a strip between", {{0, 0, 300, 1280}, {420, 0, 300, 1280}}, 1, 0, 2, WHITE},
        {"a faded cover", {whole}, 0.5, 0, 2, std::nullopt},
        {"a turned cover", {{720, 0, 1280, 720}}, 1, std::numbers::pi / 2, 2, std::nullopt},
    };
    for (const auto& [what, covers, alpha, rotation, drawCalls, seen] : cases) {
        const auto scene = stage->add<Sprite>();
        scene->add<Quad>(720, 1280, WHITE);
        for (const Rectangle& area : covers) {
            const auto cover = scene->add<Image>(solid);
            cover->setPosition(area.position());
            cover->setSize(area.width, area.height);
            cover->alpha = alpha;
            cover->rotation = rotation;
        }
        window.draw();
        EXPECT_EQ(window.renderer().drawCalls(), drawCalls) << what;
        const Bitmap picture = window.renderer().readPixels();
        if (seen) {
            EXPECT_EQ(picture.pixelAt(350, 640) & 0xFFFFFF, *seen) << what;
        }
        if (alpha == 1 && rotation == 0) {
            for (const Rectangle& area : covers)
                EXPECT_EQ(picture.pixelAt(static_cast<int>(area.x) + 5, 5) & 0xFFFFFF, RED) << what << ": its frame";
        }
        scene->removeFromParent();
    }
}

// A software renderer samples every surface of a batch at each of its pixels, so batches share surfaces only over
// small areas.
TEST_F(Rendering, ABatchSharesSurfacesOnlyOverASmallArea) {
    struct Case {
        const char* what;
        double side;
        bool isOneBatch;
    };
    const std::array sheets{framed, Texture::fromBitmap(framedBitmap())};
    for (const auto& [what, side, isOneBatch] : {Case{"small sprites", 10, true}, Case{"cards", 200, false}}) {
        const auto scene = make<Sprite>();
        for (int i = 0; i < 16; ++i)
            scene->add<Image>(sheets[i % 2])->setSize(side, side);
        DrawList list;
        list.size = {720, 1280};
        Painter(list, {1, 0, 0, 1}).paint(*scene);
        EXPECT_EQ(list.batches.size() == 1, isOneBatch) << what;
        for (const Batch& batch : list.batches)
            EXPECT_TRUE(batch.surfaces.size() == 1 || batch.area * batch.surfaces.size() < 0.1 * 720 * 1280) << what;
    }
}

// A glow drawn right after another, as that of a glowing group's first child is, blurs its own silhouette.
TEST_F(Rendering, AGlowRightAfterAnotherBlursItsOwnSilhouette) {
    constexpr Color BLACK = 0x000000;
    auto& cell =
        exhibit("glow in a glow", {{{8, 25}, RED}, {{25, 25}, BLACK}, {{98, 110}, GREEN}, {{110, 110}, BLACK}});
    const auto group = cell.add<Sprite>();
    group->glow = GlowFilter{.color = RED, .blur = 8, .strength = 8};
    const auto spot = group->add<Quad>(20, 20, BLACK);
    spot->setPosition({100, 100});
    spot->glow = GlowFilter{.color = GREEN, .blur = 8, .strength = 8};
    group->add<Quad>(30, 30, BLACK)->setPosition({10, 10});
    DrawList list;
    list.size = {720, 1280};
    Painter(list, {1, 0, 0, 1}).paint(cell);
    for (const Batch& batch : list.batches)
        EXPECT_TRUE(batch.state.pass != Pass::Glow || batch.surfaces.size() == 1);
    checkPicture();
}

// The renderer puts the pictures of a batch in an order by their kind; every figure must still show its own.
TEST_F(Rendering, PicturesOfABatchInAnotherOrderStillShowWhereTheirFiguresAre) {
    Bitmap square{{64, 64}};
    for (int pixel = 0; pixel < 64 * 64; ++pixel)
        for (const std::uint8_t channel : {0xFF, 0xFF, 0x00, 0xFF})
            square.pixels.push_back(channel);
    auto& cell = exhibit("two kinds in one batch",
                         {{{40, 40}, 0xFFFF00}, {{113, 120}, GREEN}, {{127, 120}, BLUE}, {{85, 90}, RED}});
    // A picture whose sides are powers of two comes first, one whose sides are not after it.
    cell.add<Image>(Texture::fromBitmap(std::move(square)))->setSize(80, 80);
    const auto framedImage = cell.add<Image>(framed);
    framedImage->setPosition({80, 80});
    framedImage->setSize(80, 80);
    DrawList list;
    list.size = {720, 1280};
    Painter(list, {1, 0, 0, 1}).paint(cell);
    ASSERT_EQ(list.batches.size(), 1); // With the label's glyphs.
    checkPicture();
}

// A flattened sprite draws its children as they were when it was flattened, wherever it is moved, and still leaves out
// what is out of view; what changes among them shows once it is unflattened.
TEST_F(Rendering, AFlattenedSpriteDrawsItsChildrenAsTheyWereWhereverItMoves) {
    const auto paint = [](const Sprite& scene) {
        DrawList list;
        list.size = {720, 1280};
        Painter(list, {1, 0, 0, 1}).paint(scene);
        std::vector<std::tuple<float, float, float, float, std::array<std::uint8_t, 4>>> vertices;
        for (const Vertex& vertex : list.vertices)
            vertices.emplace_back(vertex.x, vertex.y, vertex.u, vertex.v, vertex.color);
        return vertices;
    };
    const auto scene = make<Sprite>();
    const auto inner = scene->add<Sprite>();
    inner->setPosition({30, 40});
    inner->alpha = 0.5;
    const auto picture = inner->add<Image>(framed);
    scene->add<Quad>(50, 50, RED)->setPosition({200, 300});
    const auto far = scene->add<Image>(framed);
    far->setPosition({0, 5000}); // Out of view until the sprite moves up.

    const auto asBuilt = paint(*scene);
    ASSERT_EQ(asBuilt.size(), 8u) << "the picture far below is out of view";
    scene->flatten();
    EXPECT_TRUE(scene->isFlattened());
    EXPECT_EQ(paint(*scene), asBuilt);

    picture->setPosition({400, 400});
    EXPECT_EQ(paint(*scene), asBuilt) << "a change among the children waits for the sprite to be unflattened";
    scene->setPosition({10, -4800});
    scene->scaleX = 2;
    const auto moved = paint(*scene);
    scene->unflatten();
    picture->setPosition({0, 0});
    EXPECT_EQ(moved, paint(*scene));
    EXPECT_EQ(moved.size(), 4u) << "only the picture far below is in view";

    far->y += 100;
    EXPECT_NE(paint(*scene), moved);
}

TEST_F(Rendering, PicturesAreKnownByContentAndDamagedOnesDoNoHarm) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "really-a-png.jpg";
    framedBitmap().savePng(file);
    const Ref<Texture> sound = Texture::fromFile(file, 1.5);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->size(), Point(40, 40));
    exhibit("sound", {{{16, 20}, GREEN}}).add<Image>(sound);

    std::filesystem::resize_file(file, 50);
    exhibit("cut short", {{{16, 20}, BACKGROUND}}).add<Image>(Texture::fromFile(file));
    checkPicture();

    EXPECT_FALSE(Texture::fromFile(folder.path() / "absent.png"));
    for (const char* bytes : {"", "<html>", "\xFF\xD8\xFF\xE0", "\x89PNG\r\n\x1A\n"})
        EXPECT_FALSE(Texture::fromBytes(bytes));
    EXPECT_FALSE(TextureAtlas::fromXml("<TextureAtlas", framed));
}

// A damaged picture that the decoding thread has found so, and that a frame then shows before it was taken, is left
// blank as it is, not decoded again in the frame.
TEST_F(Rendering, ADamagedPictureDecodedAheadIsNotDecodedAgainInAFrame) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "cut-short.png";
    framedBitmap().savePng(file);
    std::filesystem::resize_file(file, 50);
    const Ref<Texture> damaged = Texture::fromFile(file);
    ASSERT_TRUE(damaged);
    Preloader& preloader = Preloader::shared();
    preloader.setDrawing(true);
    window.draw(); // The decoding thread learns the window's pixels a unit.
    preloader.add(damaged->surface());
    for (int wait = 0; wait < 1000 && !preloader.isDecoded(*damaged->surface()); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(preloader.isDecoded(*damaged->surface()));

    exhibit("damaged", {{{16, 20}, BACKGROUND}}).add<Image>(damaged);
    testing::internal::CaptureStderr();
    checkPicture();
    const std::string log = testing::internal::GetCapturedStderr();
    preloader.setDrawing(false);
    EXPECT_EQ(window.renderer().synchronousDecodes(), 0);
    EXPECT_EQ(std::ranges::distance(log | std::views::split(std::string_view("damaged picture"))), 2) << log;
}

// The first frame that shows a picture loaded meanwhile must not have to decode and upload it.
TEST_F(Rendering, PicturesQueuedWhileFramesAreDrawnAreUploadedBeforeTheFrameThatShowsThem) {
    const TemporaryFolder folder;
    framedBitmap().savePng(folder.path() / "framed.png");
    const auto load = [&] { return Texture::fromFile(folder.path() / "framed.png"); };
    Preloader& preloader = Preloader::shared();
    const Ref<Texture> unseen = load();
    preloader.add(unseen->surface());
    preloader.setDrawing(true);
    EXPECT_FALSE(preloader.isBusy()) << "what is loaded while no frames are drawn is not readied";

    const Ref<Texture> ahead = load();
    preloader.add(ahead->surface());
    preloader.add(ahead->surface());
    std::filesystem::resize_file(folder.path() / "framed.png", 60);
    const Ref<Texture> damaged = load();
    preloader.add(damaged->surface());
    drawWhileBusy();
    EXPECT_FALSE(preloader.isBusy());
    EXPECT_TRUE(window.renderer().holds(*ahead->surface()));
    EXPECT_TRUE(window.renderer().holds(*damaged->surface()));
    EXPECT_FALSE(window.renderer().holds(*unseen->surface()));
    preloader.add(ahead->surface());
    EXPECT_FALSE(preloader.isBusy()) << "what has been uploaded needs no readying";

    // One that is drawn at once, whether or not it has been decoded yet, leaves nothing behind.
    framedBitmap().savePng(folder.path() / "framed.png");
    const Ref<Texture> late = load();
    preloader.add(late->surface());
    exhibit("ahead", {{{20, 10}, RED}, {{25, 30}, GREEN}}).add<Image>(ahead);
    exhibit("late", {{{35, 30}, BLUE}}).add<Image>(late);
    exhibit("damaged", {{{20, 30}, BACKGROUND}}).add<Image>(damaged);
    exhibit("unseen", {{{35, 30}, BLUE}}).add<Image>(unseen);
    checkPicture();
    EXPECT_FALSE(preloader.isBusy());
    preloader.setDrawing(false);
}

/// How many pixels of the window's top left corner are not what the level shows. Level 0 is drawn at its size; a
/// mipmap level is drawn at half of its own, where the renderer blends each 2×2 block of it, or shows the next level.
int wrongPixels(const Bitmap& window, const Bitmap& level, bool isMipmap) {
    const int step = isMipmap ? 2 : 1;
    int wrong = 0;
    for (int y = 0; y < std::min(level.size.height / step, window.size.height); ++y)
        for (int x = 0; x < std::min(level.size.width / step, window.size.width); ++x) {
            const std::uint32_t seen = window.pixelAt(x, y);
            bool isWrong = false;
            for (const int shift : {0, 8, 16, 24}) {
                int sum = 0;
                for (int dy = 0; dy < step; ++dy)
                    for (int dx = 0; dx < step; ++dx)
                        sum += static_cast<int>(level.pixelAt(x * step + dx, y * step + dy) >> shift & 0xFF);
                isWrong |= std::abs(static_cast<int>(seen >> shift & 0xFF) * step * step - sum) > step * step;
            }
            wrong += isWrong;
        }
    return wrong;
}

// A large picture readied ahead is uploaded over several frames, its mipmap levels too. Drawn before that ends, or
// after, or uploaded at once, it shows every level whole and as it should be: each a box average of the one above.
TEST_F(Rendering, ALargePictureUploadedOverFramesIsWholeWhenDrawn) {
    const Bitmap large = patternBitmap({1200, 1000});
    const TemporaryFolder folder;
    large.savePng(folder.path() / "large.png");
    const auto load = [&] { return Texture::fromFile(folder.path() / "large.png"); };
    Preloader& preloader = Preloader::shared();
    preloader.setDrawing(true);
    const Ref<Texture> ahead = load();
    preloader.add(ahead->surface());
    drawWhileBusy();
    EXPECT_TRUE(window.renderer().holds(*ahead->surface()));

    const Ref<Texture> midway = load();
    preloader.add(midway->surface());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int frame = 0; frame < 3; ++frame)
        window.draw();
    EXPECT_TRUE(preloader.isBusy()) << "a large picture takes more than three frames";
    EXPECT_FALSE(window.renderer().holds(*midway->surface()));

    std::vector<Bitmap> levels{large};
    for (int level = 1; level <= Levels::COARSEST_MIPMAP; ++level)
        levels.push_back(halved(levels.back()));
    const Ref<Texture> atOnce = load();
    for (const auto& [name, texture] : {std::pair{"midway", midway}, {"ahead", ahead}, {"at once", atOnce}}) {
        const auto image = stage->add<Image>(texture);
        for (int level = 0; level <= Levels::COARSEST_MIPMAP; ++level) {
            image->setScale(level == 0 ? 1 : 0.5 / (1 << level));
            window.draw();
            EXPECT_EQ(wrongPixels(window.renderer().readPixels(), levels[level], level > 0), 0)
                << name << ", level " << level;
        }
        image->removeFromParent();
    }
    EXPECT_TRUE(window.renderer().holds(*midway->surface()));
    EXPECT_FALSE(preloader.isBusy());
    preloader.setDrawing(false);
}

// A picture drawn large enough to show only its own pixels is sampled as if it had no mipmaps, which must pick the
// same level as the mipmaps would: its own pixels down to a little under half its size, and its first mipmap below
// that. A batch that shows it both ways goes by the smallest. The picture alternates black and white pixels, so its
// first mipmap is a flat grey and its own pixels are not.
TEST_F(Rendering, APictureShowsTheLevelItsScalePicksHoweverItIsSampled) {
    Bitmap checkered{{64, 64}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t grey = (x + y) % 2 ? 255 : 0;
            checkered.pixels.insert(checkered.pixels.end(), {grey, grey, grey, 255});
        }
    const Ref<Texture> texture = Texture::fromBitmap(checkered);
    stage->setStageSize(720, 1280);
    const auto spread = [&](const Bitmap& picture, const Rectangle& area) {
        int low = 255;
        int high = 0;
        for (int y = static_cast<int>(area.y) + 2; y < static_cast<int>(area.bottom()) - 2; ++y)
            for (int x = static_cast<int>(area.x) + 2; x < static_cast<int>(area.right()) - 2; ++x) {
                const int red = static_cast<int>(picture.pixelAt(x, y) >> 16 & 0xFF);
                low = std::min(low, red);
                high = std::max(high, red);
            }
        return high - low;
    };
    struct Case {
        std::vector<double> scales; // Of images of the picture drawn in one batch; the first is looked at.
        double rotation;
        bool showsItsOwnPixels;
    };
    const std::vector<Case> cases{{{0.3}, 0, false},         {{0.4}, 0, false},    {{0.45}, 0, false},
                                  {{0.45}, 0.5, false},      {{0.56}, 0, true},    {{0.6}, 0.5, true},
                                  {{0.75}, 0, true},         {{1.3}, 0, true},     {{0.4, 0.9}, 0, false},
                                  {{0.45, 2.0}, 0.3, false}, {{0.6, 0.3}, 0, true}};
    for (const auto& [scales, rotation, showsItsOwnPixels] : cases) {
        std::vector<Ref<Image>> images;
        for (std::size_t i = 0; i < scales.size(); ++i) {
            images.push_back(stage->add<Image>(texture));
            images.back()->setScale(scales[i]);
            images.back()->setPosition(Point(100 + 300.0 * i, 200));
        }
        images.front()->rotation = rotation;
        window.draw();
        const Rectangle area = images.front()->boundsIn(nullptr);
        // Inside the turned square, away from its corners.
        const Rectangle inner = rotation == 0 ? area : area.inflated(-area.width / 4, -area.height / 4);
        const int seen = spread(window.renderer().readPixels(), inner);
        const std::string name =
            fmt::format("at {} turned {}, beside {} more", scales.front(), rotation, scales.size() - 1);
        if (showsItsOwnPixels)
            EXPECT_GT(seen, 40) << name << ": its own pixels";
        else
            EXPECT_LE(seen, 2) << name << ": its first mipmap";
        EXPECT_EQ(window.renderer().drawCalls(), 1) << name;
        for (const auto& image : images)
            image->removeFromParent();
    }
}

// A frame whose first figure is an opaque upright picture leaves the window uncleared only where that picture is drawn
// over it: everywhere else, on every side and at its very edges, what the frame before drew is cleared away.
TEST_F(Rendering, WhatAnOpaqueFirstPictureLeavesUncoveredIsClearedEachFrame) {
    stage->setStageSize(720, 1280);
    struct Case {
        const char* name;
        Rectangle area;
    };
    const std::vector<Case> cases{{"in the middle", {100, 200, 300, 500}},
                                  {"at the top left", {0, 0, 300, 500}},
                                  {"at the foot", {200, 900, 520, 380}},
                                  {"over the whole stage", {0, 0, 720, 1280}}};
    for (const auto& [name, area] : cases) {
        const auto before = stage->add<Quad>(720, 1280, WHITE);
        window.draw();
        before->removeFromParent();
        const auto image = stage->add<Image>(framed);
        image->setPosition(area.position());
        image->setSize(area.width, area.height);
        window.draw();
        const Bitmap picture = window.renderer().readPixels();
        int wrong = 0;
        for (int y = 0; y < 1280; y += 3)
            for (int x = 0; x < 720; x += 3) {
                const Point centre(x + 0.5, y + 0.5);
                const Color seen = picture.pixelAt(x, y) & 0xFFFFFF;
                wrong += area.contains(centre) ? seen == BACKGROUND || seen == WHITE : seen != BACKGROUND;
            }
        for (const int x : {static_cast<int>(area.x) - 1, static_cast<int>(area.right())})
            for (int y = 0; y < 1280 && x >= 0 && x < 720; ++y)
                wrong += (picture.pixelAt(x, y) & 0xFFFFFF) != BACKGROUND;
        for (const int y : {static_cast<int>(area.y) - 1, static_cast<int>(area.bottom())})
            for (int x = 0; x < 720 && y >= 0 && y < 1280; ++x)
                wrong += (picture.pixelAt(x, y) & 0xFFFFFF) != BACKGROUND;
        EXPECT_EQ(wrong, 0) << name;
        image->removeFromParent();
    }
}

// After a lost context the decoding thread readies again every encoded picture the old renderer held, a large one
// midway through its upload too, and the frames meanwhile show only the stage's colour rather than decoding what they
// show. The restoration is announced once, after the frame that has them all, however often the context is lost.
TEST_F(Rendering, ALostContextHasItsPicturesDecodedAheadAndIsAnnouncedOnceTheyAreBack) {
    struct Case {
        const char* name;
        int losses; // Of the context, one frame apart.
        // Lost while no frames were drawn: the window's loop only lets the decoding thread work again after the
        // poll that renewed the context.
        bool isInTheBackground;
    };
    const std::vector<Case> cases{
        {"lost once", 1, false}, {"lost again meanwhile", 2, false}, {"lost in the background", 1, true}};
    const TemporaryFolder folder;
    Bitmap large{{1200, 1000}, std::vector<std::uint8_t>(1200 * 1000 * Bitmap::BYTES_PER_PIXEL, 0xFF)};
    large.savePng(folder.path() / "large.png");
    framedBitmap().savePng(folder.path() / "framed.png");
    int restorations = 0;
    stage->on(Stage::TEXTURES_RESTORED, stage.get(), [&] { ++restorations; });
    Preloader& preloader = Preloader::shared();
    preloader.setDrawing(true);
    for (const auto& [name, losses, isInTheBackground] : cases) {
        const Ref<Texture> midway = Texture::fromFile(folder.path() / "large.png");
        const Ref<Texture> small = Texture::fromFile(folder.path() / "framed.png");
        exhibit("small", {{{25, 30}, GREEN}}).add<Image>(small);
        drawWhileBusy();
        preloader.add(midway->surface());
        for (int frame = 0; frame < 1000 && !midway->surface()->wasUploaded(); ++frame) {
            window.draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(window.renderer().holds(*midway->surface())) << name << ": the upload is under way";
        restorations = 0;
        for (int loss = 0; loss < losses; ++loss) {
            preloader.setDrawing(!isInTheBackground);
            window.renewContext();
            preloader.setDrawing(true);
            window.draw();
        }
        EXPECT_EQ(restorations, 0) << name;
        EXPECT_EQ(window.renderer().readPixels().pixelAt(35, 40) & WHITE, BACKGROUND) << name << ": hidden meanwhile";
        drawWhileBusy();
        EXPECT_EQ(restorations, 1) << name;
        EXPECT_FALSE(preloader.isBusy()) << name;
        EXPECT_EQ(window.renderer().synchronousDecodes(), 0) << name;
        for (const Ref<Texture>& texture : {midway, small})
            EXPECT_TRUE(window.renderer().holds(*texture->surface())) << name;
        exhibit("white", {{{20, 20}, WHITE}}).add<Image>(midway)->setScale(0.1);
        checkPicture();
        EXPECT_EQ(window.renderer().synchronousDecodes(), 0) << name;
        stage->removeChildren();
    }
    preloader.setDrawing(false);
}

// A window that had been drawing all along would have readied what a screen asked for while the driver drew nothing,
// so a benchmark's first frames must not have to decode it.
TEST_F(Rendering, WhatWasAskedForWhileNothingWasDrawnIsUploadedWithTheQueue) {
    const TemporaryFolder folder;
    framedBitmap().savePng(folder.path() / "framed.png");
    const Ref<Texture> asked = Texture::fromFile(folder.path() / "framed.png");
    const Ref<Texture> forgotten = Texture::fromFile(folder.path() / "framed.png");
    Preloader& preloader = Preloader::shared();
    preloader.add(forgotten->surface());
    preloader.setDrawing(true);
    preloader.setDrawing(false);
    preloader.add(asked->surface());
    EXPECT_FALSE(preloader.isBusy()) << "nothing is decoded while nothing is drawn";
    window.renderer().uploadAllQueued();
    EXPECT_TRUE(window.renderer().holds(*asked->surface()));
    EXPECT_FALSE(window.renderer().holds(*forgotten->surface())) << "frames drawn since would have drawn it";
}

/// How many pixels of two pictures differ by more than the rounding of two ways of making a mipmap.
int differingPixels(const Bitmap& one, const Bitmap& other) {
    int differing = 0;
    for (std::size_t i = 0; i < one.pixels.size(); i += Bitmap::BYTES_PER_PIXEL)
        for (std::size_t channel = 0; channel < Bitmap::BYTES_PER_PIXEL; ++channel)
            if (std::abs(one.pixels[i + channel] - other.pixels[i + channel]) > 2) {
                ++differing;
                break;
            }
    return differing;
}

/// A picture of two pixels a unit, encoded as a file would be, and the same pixels held as they are, which are never
/// reduced.
struct TwoPixelsAUnit {
    TwoPixelsAUnit(PixelSize size, const TemporaryFolder& folder) {
        const Bitmap bitmap = patternBitmap(size);
        const std::filesystem::path file = folder.path() / fmt::format("picture{}.png", ++made);
        bitmap.savePng(file);
        const auto atlas = TextureAtlas::fromXml(
            fmt::format(R"(<TextureAtlas scale="2"><SubTexture name="all" x="0" y="0" width="{}" height="{}"/>
            </TextureAtlas>)",
                        size.width, size.height),
            Texture::fromFile(file));
        encoded = atlas->texture("all");
        whole = Texture::fromBitmap(bitmap, 2);
    }

    static inline int made = 0;
    Ref<Texture> encoded;
    Ref<Texture> whole;
};

// A picture that the window draws at less than 1/√2 of its size shows only its first mipmap, so it is held from that
// one, in a quarter of the memory, and draws as the whole picture would. When the window grows it is held whole
// again, and a lost context brings it back as it was. Small pictures and large ones, decoded at once or ahead.
TEST_F(Rendering, APictureDrawnSmallIsHeldFromItsFirstMipmapAndDrawsTheSame) {
    struct Case {
        const char* name;
        PixelSize size;
        bool isReadiedAhead;
    };
    const std::vector<Case> cases{{"small", {240, 200}, false}, {"large", {1200, 1000}, true}};
    const TemporaryFolder folder;
    Preloader& preloader = Preloader::shared();
    for (const auto& [name, size, isReadiedAhead] : cases) {
        const TwoPixelsAUnit picture(size, folder);
        const Ref<Texture>& texture = picture.encoded;
        stage->setStageSize(720, 1280); // One pixel a unit: the picture is drawn at half its size.
        const int decodes = window.renderer().synchronousDecodes();
        if (isReadiedAhead) {
            preloader.setDrawing(true);
            window.draw(); // The decoding thread learns the window's pixels a unit.
            preloader.add(texture->surface());
            drawWhileBusy();
            preloader.setDrawing(false);
            ASSERT_TRUE(window.renderer().holds(*texture->surface())) << name;
            EXPECT_EQ(window.renderer().synchronousDecodes(), decodes) << name << ": taken from the decoding thread";
        }
        const auto image = stage->add<Image>(texture);
        const auto drawn = [&](const Ref<Texture>& shown) {
            image->setTexture(shown);
            window.draw();
            return window.renderer().readPixels();
        };
        EXPECT_EQ(differingPixels(drawn(texture), drawn(picture.whole)), 0) << name << ", reduced";
        EXPECT_TRUE(window.renderer().holdsReduced(*texture->surface())) << name;
        EXPECT_EQ(window.renderer().synchronousDecodes(), decodes + (isReadiedAhead ? 0 : 1)) << name;

        window.renewContext();
        EXPECT_EQ(differingPixels(drawn(texture), drawn(picture.whole)), 0) << name << ", after a lost context";
        EXPECT_TRUE(window.renderer().holdsReduced(*texture->surface())) << name;

        stage->setStageSize(360, 640); // Two pixels a unit: drawn at its size.
        EXPECT_EQ(differingPixels(drawn(texture), drawn(picture.whole)), 0) << name << ", grown";
        EXPECT_TRUE(window.renderer().holds(*texture->surface())) << name;
        EXPECT_FALSE(window.renderer().holdsReduced(*texture->surface())) << name;
        image->removeFromParent();
    }
}

// A picture is held from its first mipmap only while nothing draws it at its own pixels or larger: one shown enlarged,
// or drawn into a texture of more pixels a unit than the window, is held whole. The decoding thread makes the whole
// copy while frames draw the small one, and a texture drawn from the small one meanwhile is drawn again. A picture
// enlarged for a moment, drawn a little larger than its atlas says, or a frame's middle stretched far, stays small.
TEST_F(Rendering, APictureShownAtItsOwnPixelsIsHeldWhole) {
    struct Case {
        const char* name;
        std::function<Ref<DisplayObject>(const Ref<Texture>&)> show; // The picture is 120 by 100 units.
        int frames;
        bool isHeldWhole;
    };
    const auto scaled = [](double scale) {
        return [scale](const Ref<Texture>& texture) {
            auto image = make<Image>(texture);
            image->setScale(scale);
            return image;
        };
    };
    const std::vector<Case> cases{
        {"enlarged", scaled(2), Levels::ENLARGED_FRAMES, true},
        {"in a render texture",
         [](const Ref<Texture>& texture) {
             const auto target = std::make_shared<RenderTexture>(120, 100, 2);
             target->draw(make<Image>(texture));
             auto image = make<Image>(target);
             image->setScale(2);
             return image;
         },
         1, true},
        {"enlarged for a moment", scaled(2), Levels::ENLARGED_FRAMES - 1, false},
        {"a little larger", scaled(1.8), Levels::ENLARGED_FRAMES, false},
        {"a frame's middle stretched",
         [](const Ref<Texture>& texture) {
             auto frame = make<Scale9Image>(texture, Rectangle{20, 20, 80, 60});
             frame->setSize(700, 1200);
             return frame;
         },
         Levels::ENLARGED_FRAMES, false},
    };
    const TemporaryFolder folder;
    Preloader& preloader = Preloader::shared();
    preloader.setDrawing(true);
    window.draw();
    for (const auto& [name, show, frames, isHeldWhole] : cases) {
        const TwoPixelsAUnit picture({240, 200}, folder);
        const Ref<Surface> surface = picture.encoded->surface();
        preloader.add(surface);
        drawWhileBusy();
        ASSERT_TRUE(window.renderer().holdsReduced(*surface)) << name << ": at its size it would be drawn small";
        const int decodes = window.renderer().synchronousDecodes();

        const auto shown = stage->addChild(show(picture.encoded));
        for (int frame = 0; frame < frames; ++frame)
            window.draw();
        if (!isHeldWhole)
            shown->removeFromParent();
        drawWhileBusy();
        const Bitmap pixels = window.renderer().readPixels();
        shown->removeFromParent();
        EXPECT_EQ(window.renderer().holdsReduced(*surface), !isHeldWhole) << name;
        EXPECT_EQ(window.renderer().synchronousDecodes(), decodes) << name << ": nothing decoded in a frame";
        if (isHeldWhole) {
            const auto whole = stage->addChild(show(picture.whole));
            drawWhileBusy();
            EXPECT_EQ(differingPixels(pixels, window.renderer().readPixels()), 0) << name;
            whole->removeFromParent();
        }
    }
    preloader.setDrawing(false);
}

// What the decoding thread made for a window of another size, or before a frame had said the window's size, or what
// was being uploaded when the window changed, is made right without a frame's decoding it again.
TEST_F(Rendering, APictureDecodedForAnotherSizeIsNotDecodedAgainInAFrame) {
    struct Case {
        const char* name;
        PixelSize size;
        double decodedAt; // The window's pixels a unit when it is decoded ahead; 0 before a frame has said.
        double shownAt;
    };
    const std::vector<Case> cases{
        {"decoded for a larger window", {240, 200}, 2, 1},
        {"decoded for a smaller window", {240, 200}, 1, 2},
        {"queued before the first frame", {240, 200}, 0, 1},
        {"shrunk during its upload", {1200, 1000}, 2, 1},
    };
    const TemporaryFolder folder;
    Preloader& preloader = Preloader::shared();
    for (const auto& [name, size, decodedAt, shownAt] : cases) {
        const TwoPixelsAUnit picture(size, folder);
        const Ref<Surface> surface = picture.encoded->surface();
        preloader.setDrawing(true);
        preloader.setPixelsPerUnit(decodedAt);
        preloader.add(surface);
        if (Levels::isLarge(size)) {
            stage->setStageSize(720 / decodedAt, 1280 / decodedAt);
            for (int frame = 0; frame < 1000 && !surface->wasUploaded(); ++frame) {
                window.draw();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_FALSE(window.renderer().holds(*surface)) << name << ": the upload is under way";
        } else if (decodedAt == 0) {
            stage->setStageSize(720 / shownAt, 1280 / shownAt);
            window.draw(); // The first frame, which does not show the picture yet.
        }
        for (int wait = 0; wait < 1000 && !Levels::isLarge(size) && !preloader.isDecoded(*surface); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int decodes = window.renderer().synchronousDecodes();

        stage->setStageSize(720 / shownAt, 1280 / shownAt);
        const auto image = stage->add<Image>(picture.encoded);
        drawWhileBusy();
        EXPECT_EQ(window.renderer().synchronousDecodes(), decodes) << name;
        EXPECT_EQ(window.renderer().holdsReduced(*surface), shownAt == 1) << name;
        const Bitmap shown = window.renderer().readPixels();
        image->setTexture(picture.whole);
        window.draw();
        EXPECT_EQ(differingPixels(shown, window.renderer().readPixels()), 0) << name;
        image->removeFromParent();
        preloader.setDrawing(false);
    }
}

// Each pixel of a halved picture is the average of the area it covers, also across the seams of an odd side.
// Halving a whole picture that was decoded for a larger window would cost the frame that takes it: the frame draws the
// whole one, and the decoding thread makes the small copy.
TEST_F(Rendering, APictureDecodedForALargerWindowIsNotHalvedInAFrame) {
    const TemporaryFolder folder;
    const TwoPixelsAUnit picture({240, 200}, folder);
    const Ref<Surface> surface = picture.encoded->surface();
    Preloader& preloader = Preloader::shared();
    preloader.setDrawing(true);
    preloader.setPixelsPerUnit(2);
    preloader.add(surface);
    for (int wait = 0; wait < 1000 && !preloader.isDecoded(*surface); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(preloader.isDecoded(*surface));
    // Queued first, it keeps the thread from decoding the picture again before this frame has ended.
    const TwoPixelsAUnit before({240, 200}, folder);
    preloader.add(before.encoded->surface());

    stage->setStageSize(720, 1280); // One pixel a unit: drawn at half its size.
    const auto image = stage->add<Image>(picture.encoded);
    window.draw();
    EXPECT_FALSE(window.renderer().holdsReduced(*surface)) << "taken whole";
    drawWhileBusy();
    EXPECT_TRUE(window.renderer().holdsReduced(*surface));
    EXPECT_EQ(window.renderer().synchronousDecodes(), 0);
    const Bitmap shown = window.renderer().readPixels();
    image->setTexture(picture.whole);
    window.draw();
    EXPECT_EQ(differingPixels(shown, window.renderer().readPixels()), 0);
    preloader.setDrawing(false);
}

TEST(Bitmaps, HalveIntoTheAverageOfTheAreaEachPixelCovers) {
    struct Case {
        PixelSize size;
        std::vector<int> values; // Row by row; each pixel is grey, and its alpha is 255 less the value.
        PixelSize halvedSize;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {{2, 2}, {10, 20, 30, 40}, {1, 1}, {25}},
        {{4, 2}, {0, 100, 200, 250, 0, 100, 40, 50}, {2, 1}, {50, 135}},
        {{3, 1}, {0, 30, 60}, {1, 1}, {30}},
        {{1, 3}, {90, 0, 30}, {1, 1}, {40}},
        {{5, 1}, {0, 50, 100, 150, 200}, {2, 1}, {40, 160}},
        {{3, 3}, {0, 90, 0, 90, 180, 90, 0, 90, 0}, {1, 1}, {60}},
        {{1, 1}, {77}, {1, 1}, {77}},
    };
    for (const auto& [size, values, halvedSize, expected] : cases) {
        Bitmap bitmap{size};
        for (const int value : values)
            for (const int channel : {value, value, value, 255 - value})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
        const Bitmap half = halved(bitmap);
        ASSERT_EQ(half.size, halvedSize) << size.width << "x" << size.height;
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (int channel = 0; channel < Bitmap::BYTES_PER_PIXEL; ++channel)
                EXPECT_NEAR(half.pixels[i * 4 + channel], channel < 3 ? expected[i] : 255 - expected[i], 1)
                    << size.width << "x" << size.height << ", pixel " << i << ", channel " << channel;
    }
}

// A PNG's colours come back premultiplied and in their order, whatever the decoder's own layout.
TEST(Bitmaps, ComeBackFromAPngPremultiplied) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "translucent.png";
    const Bitmap original{{2, 1}, {200, 100, 50, 128, 10, 20, 30, 255}};
    original.savePng(file);
    const std::optional<Bitmap> decoded = Bitmap::decode(readFile(file));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size, original.size);
    const std::vector<std::uint8_t> expected{100, 50, 25, 128, 10, 20, 30, 255};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(decoded->pixels[i], expected[i], 1) << "byte " << i;
    EXPECT_FALSE(decoded->isOpaque());
}

// A baked picture comes a row at a time from the decoder: whole, or halved as it is read for a picture held from its
// first mipmap, which gives the pixels that halving the whole would give without holding it. JPEGs and PNGs (whose
// whole picture is SDL_image's), translucent or not, of even sides, odd ones and a single pixel; a file cut short in
// its header gives nothing.
TEST(Bitmaps, APictureHalvedAsItIsReadIsTheHalfOfTheWholePicture) {
    for (const char* name : {"mobile/camp.jpg", "mobile/backgrounds/back1.jpg", "mobile/mapslices14.jpg",
                             "mobile/game.atf", "apple_button.png"}) {
        const std::string bytes = readFile(packageFolder() / "assets/graphics" / name);
        const std::optional<Bitmap> whole = Bitmap::decode(bytes);
        ASSERT_TRUE(whole) << name;
        const std::optional<Levels> full = Levels::decode(bytes, false);
        ASSERT_TRUE(full) << name;
        EXPECT_FALSE(full->isReduced);
        EXPECT_TRUE(full->levels.front().pixels == whole->pixels) << name;

        const std::optional<Levels> reduced = Levels::decode(bytes, true);
        ASSERT_TRUE(reduced) << name;
        const Levels expected = Levels::of(*std::move(whole), true);
        EXPECT_TRUE(reduced->isReduced) << name;
        EXPECT_EQ(reduced->isOpaque, expected.isOpaque) << name;
        ASSERT_EQ(reduced->levels.size(), expected.levels.size()) << name;
        for (std::size_t level = 0; level < expected.levels.size(); ++level) {
            EXPECT_EQ(reduced->levels[level].size, expected.levels[level].size) << name << ", level " << level;
            EXPECT_TRUE(reduced->levels[level].pixels == expected.levels[level].pixels) << name << ", level " << level;
        }
    }
    const std::string jpeg = readFile(packageFolder() / "assets/graphics/mobile/camp.jpg");
    const std::string png = readFile(packageFolder() / "assets/graphics/apple_button.png");
    for (const std::string& cut : {jpeg.substr(0, jpeg.find("\xFF\xDA")), png.substr(0, png.find("IDAT"))}) {
        EXPECT_FALSE(Bitmap::decode(cut));
        EXPECT_FALSE(Levels::decode(cut, true));
    }
}

/// A PNG file's chunk: its length, type, data and check sum.
std::string pngChunk(std::string_view type, std::string_view data) {
    const auto bigEndian = [](std::uint32_t number) {
        return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 8), static_cast<char>(number)};
    };
    const std::string body = std::string(type) + std::string(data);
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : body) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ ((crc & 1) != 0 ? 0xEDB88320U : 0);
    }
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(~crc);
}

// A PNG without an alpha channel may still name one colour transparent, as a fetched photo or logo can. With 16 bits
// a sample, the pixels come to 8 bits before the colour is matched, so it is matched by the high bytes: a pixel whose
// low bytes match the key's high ones stays visible (one that differs from the key in its low bytes alone would not).
TEST(Bitmaps, APngWithATransparentColourComesBackTransparentThere) {
    struct Case {
        const char* what;
        char colorType;
        char bitDepth;
        std::string samples; // Of one row of two pixels: the first one has the transparent colour.
        std::string key;     // 16 bits a sample.
        std::uint32_t visible;
    };
    const std::vector<Case> cases{
        {"colour",
         2,
         8,
         {'\xF0', '\x10', '\x20', '\x00', '\x80', '\x40'},
         {0, '\xF0', 0, '\x10', 0, '\x20'},
         0xFF008040},
        {"grey", 0, 8, {'\x33', '\x99'}, {0, '\x33'}, 0xFF999999},
        {"16-bit colour",
         2,
         16,
         {'\xF0', '\x01', '\x10', '\x02', '\x20', '\x03', '\x01', '\xF0', '\x02', '\x10', '\x03', '\x20'},
         {'\xF0', '\x01', '\x10', '\x02', '\x20', '\x03'},
         0xFF010203},
    };
    for (const auto& [what, colorType, bitDepth, samples, key, visible] : cases) {
        const std::string header{0, 0, 0, 2, 0, 0, 0, 1, bitDepth, colorType, 0, 0, 0};
        const std::string png = "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + pngChunk("tRNS", key) +
                                pngChunk("IDAT", zlib::compress('\0' + samples)) + pngChunk("IEND", "");
        const std::optional<Bitmap> decoded = Bitmap::decode(png);
        ASSERT_TRUE(decoded) << what;
        EXPECT_EQ(decoded->pixelAt(0, 0), 0U) << what;
        EXPECT_EQ(decoded->pixelAt(1, 0), visible) << what;
    }
}

TEST_F(Rendering, ABakedJpegAsTheSplashCoversTheStageAndItsTouches) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packageFolder()))
        if (!stage->splash && entry.is_regular_file() && readFile(entry).starts_with("\xFF\xD8"))
            stage->splash = Texture::fromFile(entry);
    ASSERT_TRUE(stage->splash);
    constexpr Color HIDDEN = 0xFF00FF;
    stage->add<Quad>(720, 1280, HIDDEN);

    const Bitmap picture = checkPicture();
    EXPECT_NE(picture.pixelAt(0, 0) & WHITE, HIDDEN);
    EXPECT_NE(picture.pixelAt(719, 1279) & WHITE, HIDDEN);
    EXPECT_EQ(stage->hitTest({5, 5}), stage.get());
}

} // namespace
} // namespace lumbrook
