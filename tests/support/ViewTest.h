#pragma once

#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "support/FrameworkStatics.h"
#include "support/PlatformTest.h"

namespace lumbrook {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

inline void PrintTo(const Rectangle& box, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", box.x, box.y, box.width, box.height);
}

/// A stage with the managers that views need, and no content but what the test gives it.
class ViewTest : public PlatformTest {
protected:
    static constexpr int STAGE_WIDTH = 720;
    static constexpr int STAGE_HEIGHT = 1280;

    ViewTest() {
        PopUpManager::SLIDE_STAGE.reset(); // The test's own manager is made before the stage has its size.
        keepFrameworkStatics(_statics);
        AlignUtil::STAGE_WIDTH = STAGE_WIDTH;
        AlignUtil::STAGE_HEIGHT = STAGE_HEIGHT;
        PopUpManager::SLIDE_STAGE = AlignUtil::screenSize();
        LayoutManager::LAYOUT_DATA = Value::object();
        Panel::ASSETS_MANAGER = assets;
        Panel::LANG_MANAGER = texts;
        Button::DEFAULT_SOUNDS_MANAGER = PopUpManager::SOUNDS_MANAGER = sounds;
        ToolTip::DEFAULT_PARENT = layers->getLayer(LayersManager::TOP_LAYER);
    }

    ~ViewTest() override {
        popUps->dispose();
        stage->dispose();
    }

    static void setLayout(std::string_view layoutJson) { LayoutManager::LAYOUT_DATA = json::parse(layoutJson); }

    static Bytes whitePng(int width, int height) {
        const TemporaryFolder folder;
        Bitmap{{width, height}, std::vector<std::uint8_t>(width * height * Bitmap::BYTES_PER_PIXEL, 0xFF)}.savePng(
            folder.path() / "white.png");
        return readFile(folder.path() / "white.png");
    }

    /// Puts an atlas of textures of one size into the package, and gives its two paths.
    static AssetsManager::Paths addAtlas(const std::string& name, const std::vector<std::string>& textures,
                                         int width = 100, int height = 50) {
        std::string regions;
        for (const auto& texture : textures)
            regions +=
                fmt::format(R"(<SubTexture name="{}" x="0" y="0" width="{}" height="{}"/>)", texture, width, height);
        addToPackage(name + ".atf", whitePng(width, height));
        addToPackage(name + ".xml",
                     fmt::format(R"(<TextureAtlas imagePath="{}.atf">{}</TextureAtlas>)", name, regions));
        return {"/" + name + ".atf", "/" + name + ".xml"};
    }

    /// Makes textures of 100 by 50 units available.
    void loadTextures(const std::vector<std::string>& textures) {
        assets->loadAssets(addAtlas("textures", textures));
        runtime().step();
    }

    /// Makes sounds known, so that `sounds->getChannels()` counts their plays.
    void loadSounds(const std::vector<std::string>& ids) {
        addToPackage("sound.mp3", "");
        for (const auto& id : ids)
            sounds->loadSound(id, "/sound.mp3");
    }

    static Point centerOf(Ptr<DisplayObject> object) { return object->boundsIn(nullptr).center(); }

    void tap(Ptr<DisplayObject> object) {
        const Point point = centerOf(object);
        stage->touch(TouchPhase::Began, point);
        stage->touch(TouchPhase::Ended, point);
    }

private:
    KeptStatics _statics; // Given back after everything below has gone.

protected:
    const Ref<Stage> stage = make<Stage>(Point{STAGE_WIDTH, STAGE_HEIGHT});
    const Ref<Sprite> root = stage->add<Sprite>(); // Also the global dispatcher.
    const Ref<LayersManager> layers = make<LayersManager>(root);
    const Ref<AssetsManager> assets = make<AssetsManager>();
    const Ref<LangManager> texts = make<LangManager>();
    const Ref<SoundsManager> sounds = make<SoundsManager>();
    const Ref<PopUpManager> popUps = make<PopUpManager>(layers, root);
};

} // namespace lumbrook
