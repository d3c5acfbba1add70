#pragma once

#include "core/ui/Button.h"
#include "platform/display/TextField.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/view/screens/GameScreen.h"
#include "support/LevelTest.h"

namespace lumbrook {

/// A LevelTest that also reads and taps what is around the board.
class LevelScreenTest : public LevelTest {
protected:
    static constexpr int SLIDE_FRAMES = 25; // A pop-up has come or gone by then.

    static GameScreen& screen() { return *as<GameScreen>(Context::screensManager().getScreen(GameApp::GAME_SCREEN)); }
    static HelperVO& helper(std::string_view name) { return *Context::helpersModel().getHelper(name); }
    static void setCoins(int coins) { Context::userModel().alterCoins(coins - Context::userModel().coins(), true); }

    /// The topmost object of a name, or null.
    static Ref<DisplayObject> find(std::string_view name, const Sprite& within = Context::root()) {
        for (auto child = within.children().rbegin(); child != within.children().rend(); ++child) {
            if ((*child)->name == name)
                return *child;
            if (const auto sprite = as<Sprite>(*child)) {
                if (auto found = find(name, *sprite))
                    return found;
            }
        }
        return nullptr;
    }

    /// Whether a box lies wholly within another, give or take the rounding of their edges.
    static bool holds(const Rectangle& outer, const Rectangle& inner) {
        constexpr double ROUNDING = 1e-6;
        return inner.x >= outer.x - ROUNDING && inner.y >= outer.y - ROUNDING &&
               inner.right() <= outer.right() + ROUNDING && inner.bottom() <= outer.bottom() + ROUNDING;
    }

    /// What a text shows; empty while it is hidden.
    static std::string text(std::string_view name, const Sprite& within = Context::root()) {
        const auto field = as<TextField>(find(name, within));
        return !field ? "(no such text)" : field->visible ? field->text() : "";
    }

    static void touch(std::string_view name, TouchPhase phase) {
        const auto object = find(name);
        ASSERT_TRUE(object) << name;
        Context::stage().touch(phase, object->boundsIn(nullptr).center());
    }

    static void tap(std::string_view name) {
        touch(name, TouchPhase::Began);
        touch(name, TouchPhase::Ended);
    }

    /// A list that grows by the start data of each such request from now on.
    template <class Request>
    static const std::vector<InitObj>& record(EventType<Request> type) {
        const auto requests = std::make_shared<std::vector<InitObj>>();
        Context::dispatcher().on(type, &Context::root(),
                                 [requests](const Request& request) { requests->push_back(request.initObj); });
        return *requests;
    }
};

} // namespace lumbrook
