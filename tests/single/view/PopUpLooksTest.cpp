#include "single/controller/AutoPopController.h"
#include "single/controller/Navigation.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/view/alerts/level/LevelGoalAlert.h"
#include "single/view/panels/level/Tasks.h"
#include "single/view/panels/social/RegisteredSocialPanels.h"
#include "support/LevelScreenTest.h"

#include <functional>
#include <set>

namespace lumbrook {
namespace {

// How the pop-ups lay out what they show: parts apart, on their frame, and no large bare stretch.
class PopUpLooksTest : public LevelScreenTest {
protected:
    void SetUp() override {
        define({"1 1 2 2"});
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }

    static const Panel& onlyPanel() {
        const auto& panels = Context::popUpManager().panels();
        EXPECT_EQ(panels.size(), 1u);
        return *panels.back();
    }

    static Rectangle boundsOf(std::string_view name, const Panel& panel) {
        const auto object = find(name, panel);
        return object ? object->boundsIn(nullptr) : Rectangle{};
    }

    /// Whether the object and everything it lies in are visible.
    static bool isShown(const Ref<DisplayObject>& object) {
        for (const DisplayObject* part = object.get(); part; part = part->parent()) {
            if (!part->visible)
                return false;
        }
        return object != nullptr;
    }

    /// Whether the squirrel on the left turns to the owl on the right, as in every scene of the two.
    static bool squirrelFacesOwl(std::string_view squirrel, std::string_view owl, const Panel& panel) {
        const auto left = find(squirrel, panel);
        const auto right = find(owl, panel);
        return left && right && left->x < right->x && left->scaleX < 0 && right->scaleX > 0;
    }

    /// What the lines of a text cover on the stage.
    static Rectangle textBoundsOf(std::string_view name, const Panel& panel) {
        const auto field = as<TextField>(find(name, panel));
        if (!field)
            return {};
        const Rectangle lines = field->textBounds();
        const Point from = field->localToGlobal(lines.position());
        const Point to = field->localToGlobal({lines.right(), lines.bottom()});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
};

// The pop-ups that say one thing each say it in words of their own, under a picture of their own, and keep the
// picture, the words and the button apart and on the frame.
TEST_F(PopUpLooksTest, EachSaysItsOwnThingUnderItsOwnPicture) {
    struct Case {
        std::function<void()> open;
        std::string picture; // The part that shows what the panel is about.
        std::function<bool(const Panel&)> isOfItsClass = [](const Panel&) { return true; };
    };
    const auto of = []<class Kind>(std::type_identity<Kind>) {
        return [](const Panel& panel) { return dynamic_cast<const Kind*>(&panel) != nullptr; };
    };
    const std::vector<Case> cases{
        {[] { openAlert(OpenAlertEvent::AWARD_COIN_ALERT); }, "picture"},
        {[] { openPanel(OpenPanelEvent::INVITE_FRIENDS_PANEL); }, "picture",
         of(std::type_identity<InviteFriendsPanel>())},
        {[] { openPanel(OpenPanelEvent::LIKE_PANEL); }, "picture", of(std::type_identity<LikePanel>())},
        {[] { openPanel(OpenPanelEvent::PERMISSIONS_PANEL); }, "picture", of(std::type_identity<PermissionsPanel>())},
        {[] { openPanel(OpenPanelEvent::PROFILE_PANEL); }, "myPicture"}};
    std::set<std::string> bodies;
    for (const Case& each : cases) {
        each.open();
        step(SLIDE_FRAMES);
        const Panel& panel = onlyPanel();
        SCOPED_TRACE(panel.id);
        EXPECT_TRUE(each.isOfItsClass(panel));

        const std::string body = text("txtBody", panel);
        EXPECT_FALSE(body.empty());
        EXPECT_EQ(body.find("panel_plain_"), std::string::npos);
        bodies.insert(body);

        const Rectangle frame = boundsOf("support", panel);
        const Rectangle picture = boundsOf(each.picture, panel);
        const Rectangle words = textBoundsOf("txtBody", panel);
        const Rectangle button = boundsOf("okButton", panel);
        for (const Rectangle& part : {picture, words, button}) {
            EXPECT_GT(part.width, 0);
            EXPECT_TRUE(holds(frame, part));
        }
        EXPECT_FALSE(picture.intersects(words));
        EXPECT_FALSE(words.intersects(button));
        EXPECT_LT(picture.bottom(), button.y);
        EXPECT_TRUE(squirrelFacesOwl("char3", "char4", panel));

        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }
    EXPECT_EQ(bodies.size(), cases.size());
}

TEST_F(PopUpLooksTest, TheProfileNamesThePlayerAndTheLevelReached) {
    openPanel(OpenPanelEvent::PROFILE_PANEL);
    step(SLIDE_FRAMES);
    const UserModel& user = Context::userModel();
    EXPECT_EQ(text("txtBody"), lang("panel_plain_profilePanel", user.shownName(), user.nextLevel()));
    EXPECT_NE(text("txtBody").find(std::to_string(user.nextLevel())), std::string::npos);
}

// An empty list shows its note in the list's box, and after a limited login the button that asks for the friends;
// nothing else is drawn in the box.
TEST_F(PopUpLooksTest, AnEmptyListShowsItsNoteAlone) {
    struct Case {
        std::function<void()> open;
        std::vector<std::string> parts;  // The note first.
        std::vector<std::string> absent; // Parts an empty list does not hold.
    };
    const std::vector<std::string> scene{"noFriendsPicture",  "noFriendsChar3",  "noFriendsChar4",
                                         "noMessagesPicture", "noMessagesChar3", "noMessagesChar4"};
    const std::vector<Case> cases{
        {[] { openPanel(OpenPanelEvent::SEND_LIVES_PANEL); }, {"txtNoFriends"}, {"facebookButton", "selectAllButton"}},
        {[] {
             Context::storageManager().setBoolProperty("FBLL");
             openPanel(OpenPanelEvent::SEND_LIVES_PANEL);
         },
         {"txtNoFriends", "facebookButton"},
         {"selectAllButton"}},
        {[] {
             openPanel(OpenPanelEvent::GIFTS_PANEL);
             step(SLIDE_FRAMES);
             tap("receivedTab");
         },
         {"txtNoMessages"},
         {"char3", "char4"}}};
    for (const Case& each : cases) {
        each.open();
        step(SLIDE_FRAMES);
        const Panel& panel = onlyPanel();
        SCOPED_TRACE(panel.id);
        const Rectangle box = boundsOf("holder", panel);
        std::vector<Rectangle> parts{textBoundsOf(each.parts.front(), panel)};
        for (std::size_t part = 1; part < each.parts.size(); ++part) {
            const auto object = find(each.parts[part], panel);
            parts.push_back(object && object->visible ? object->boundsIn(nullptr) : Rectangle{});
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            SCOPED_TRACE(each.parts[part]);
            EXPECT_GT(parts[part].width, 0);
            EXPECT_TRUE(holds(box, parts[part]));
            for (std::size_t other = 0; other < part; ++other)
                EXPECT_FALSE(parts[part].intersects(parts[other])) << each.parts[other];
        }
        std::vector<std::string> hidden = scene;
        hidden.insert(hidden.end(), each.absent.begin(), each.absent.end());
        for (const std::string& name : hidden) {
            EXPECT_FALSE(isShown(find(name, panel))) << name;
        }
        Context::storageManager().unsetBoolProperty("FBLL");
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }
}

TEST_F(PopUpLooksTest, TheSquirrelTurnsToTheOwlOnTheWelcomeToo) {
    openPanel(OpenPanelEvent::WELCOME_PANEL);
    step(SLIDE_FRAMES);
    EXPECT_TRUE(squirrelFacesOwl("char3", "char4", onlyPanel()));
}

// The alert holds the level's goals alone, on their strip inside the frame: no picture of the level.
TEST_F(PopUpLooksTest, TheLevelGoalShowsTheGoalsAloneOnTheirStrip) {
    openAlert(OpenAlertEvent::LEVEL_GOAL_ALERT, LevelGoalAlert::Data{levelNo});
    step(SLIDE_FRAMES);
    const Panel& alert = onlyPanel();
    const Rectangle frame = boundsOf("support", alert);
    const Rectangle strip = boundsOf("tasksSupport", alert);
    const auto goals = std::ranges::find_if(
        alert.children(), [](const Ref<DisplayObject>& child) { return as<Tasks>(child) != nullptr; });
    ASSERT_NE(goals, alert.children().end());
    EXPECT_TRUE(holds(frame, strip));
    EXPECT_TRUE(holds(strip, (*goals)->boundsIn(nullptr)));
    EXPECT_FALSE(find("picture", alert));
    EXPECT_FALSE(find("pictureFrame", alert));
}

// The no-coins alert stands in the out-of-moves alert's frame, and holds its parts on it.
TEST_F(PopUpLooksTest, TheNoCoinsAlertTakesTheOutOfMovesFrame) {
    openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, std::string("coins"));
    step(SLIDE_FRAMES);
    const Panel& alert = onlyPanel();
    const auto support = find("support", alert);
    ASSERT_TRUE(support);
    EXPECT_EQ((Rectangle{support->x, support->y, support->width(), support->height()}),
              LayoutManager::askRectangle("OutOfMovesAlert.support"));
    const Rectangle frame = support->boundsIn(nullptr);
    for (const char* part : {"addCurrencyButton", "cancelButton"})
        EXPECT_TRUE(holds(frame, boundsOf(part, alert))) << part;
}

} // namespace
} // namespace lumbrook
