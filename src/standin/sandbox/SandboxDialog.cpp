/*
 * Draws a question as a card over the dimmed stage and hands the id of one choice to the callback.
 * The parts are stacked from the top down, and the height they take then sizes and centres the
 * card. A tap on a button and the back key both end in the same method, which disposes of the
 * dialog before it passes the answer on.
 */
#include "standin/sandbox/SandboxDialog.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace lumbrook::standin {

namespace {

constexpr double CARD_WIDTH = 560;
constexpr double CARD_RADIUS = 32;
constexpr double PADDING = 36;
// 560 - 2 * 36 = 488, the width shared by the paragraphs and the buttons.
constexpr double CONTENT_WIDTH = CARD_WIDTH - 2 * PADDING;
constexpr double GAP = 14;
constexpr double BUTTON_HEIGHT = 74;
constexpr Point BADGE_SIZE{170, 38};
constexpr double DIMMER_ALPHA = 0.6;
constexpr double PRESSED_ALPHA = 0.7;

constexpr Color PAPER = 0xFBFAF7;
constexpr Color INK = 0x22303C;
constexpr Color SOFT_INK = 0x5A6875;
constexpr Color ACCENT = 0x1E7BD7;
constexpr Color PALE_ACCENT = 0xE3EDF7;
constexpr Color BADGE = 0xFFE9A0;
constexpr Color BADGE_INK = 0xA85A00;

Ref<Sprite> createPill(Point size, Color fill, const std::string& label, double fontSize, Color ink) {
    auto pill = make<Sprite>();
    // A radius of half the height makes the two ends full half circles.
    pill->add<Shape>()->fillRoundRectangle({0, 0, size.x, size.y}, size.y / 2, fill);
    pill->add<TextField>(size.x, size.y, label, fontSize, ink, true)->autoScale = true;
    return pill;
}

Ref<TextField> createParagraph(const std::string& text, double fontSize, Color ink, bool isBold) {
    auto paragraph = make<TextField>(CONTENT_WIDTH, 0, text, fontSize, ink, isBold);
    // The height passed above is 0 and grows to fit the text, so that stacking can read the real
    // height of a wrapped paragraph.
    paragraph->autoSize = AutoSize::Vertical;
    return paragraph;
}

} // namespace

void SandboxDialog::setUp() {
    Sprite::setUp();
    Stage& screen = currentStage();
    name = "sandboxDialog";
    add<Quad>(screen.stageWidth(), screen.stageHeight(), 0)->alpha = DIMMER_ALPHA;

    const auto card = add<Sprite>();
    // The backing is added first so that it lies behind the content, but it can be drawn only once
    // the content's height is known.
    const auto backing = card->add<Shape>();
    const double cardHeight = addContent(*card);
    // Drawn before the paper and GAP / 2 = 7 lower, so that only its lower edge shows, as a
    // shadow.
    backing->fillRoundRectangle({0, GAP / 2, CARD_WIDTH, cardHeight}, CARD_RADIUS, 0, 0.3);
    backing->fillRoundRectangle({0, 0, CARD_WIDTH, cardHeight}, CARD_RADIUS, PAPER);
    card->setPosition({(screen.stageWidth() - CARD_WIDTH) / 2, (screen.stageHeight() - cardHeight) / 2});

    // The game listens for touches on the stage too, and must not hear these.
    on(TouchEvent::TOUCH, this, [](const TouchEvent& event) { event.stopPropagation(); });
    screen.on(KeyboardEvent::KEY_UP, this, &SandboxDialog::onKeyUp);
}

void SandboxDialog::onKeyUp(const KeyboardEvent& event) {
    // Takes the first choice with either id. If the question has neither, the back key does
    // nothing and the dialog stays.
    const auto declines = [](const Question::Choice& choice) { return choice.id == "cancel" || choice.id == "deny"; };
    const auto choice = std::ranges::find_if(_question.choices, declines);
    if (event.key == Key::Back && choice != _question.choices.end())
        choose(choice->id);
}

void SandboxDialog::choose(const std::string& choiceId) {
    dispose();
    _onChoice(choiceId);
}

double SandboxDialog::addContent(Sprite& card) {
    double top = PADDING;
    // Centres a part and moves top below it. The badge, 170 by 38, goes to x = (560 - 170) / 2 =
    // 195 and y = 36, and leaves top at 36 + 38 + 14 = 88 for the title.
    const auto stack = [&](const Ref<DisplayObject>& part, double gapBelow) {
        card.addChild(part)->setPosition({(CARD_WIDTH - part->width()) / 2, top});
        top += part->height() + gapBelow;
    };
    stack(createPill(BADGE_SIZE, BADGE, "SANDBOX", 20, BADGE_INK), GAP);
    stack(createParagraph(_question.title, 34, INK, true), GAP);
    stack(createParagraph(_question.message, 24, SOFT_INK, false), 2 * GAP);
    // The loop must go by reference, because the primary button is found by comparing addresses.
    // If the first choice has no label, no button stands out.
    for (const Question::Choice& choice : _question.choices) {
        if (!choice.label.empty())
            stack(createButton(choice, &choice == &_question.choices.front()), GAP);
    }
    // Swaps the gap below the last part for the padding: a last button that ends at 500 leaves top
    // at 514, and the card is 514 - 14 + 36 = 536 high.
    return top - GAP + PADDING;
}

Ref<Sprite> SandboxDialog::createButton(const Question::Choice& choice, bool isPrimary) {
    auto button = createPill({CONTENT_WIDTH, BUTTON_HEIGHT}, isPrimary ? ACCENT : PALE_ACCENT, choice.label, 28,
                             isPrimary ? PAPER : ACCENT);
    button->name = "sandbox_" + choice.id;
    button->touchGroup = true;
    button->useHandCursor = true;
    button->on(TouchEvent::TOUCH, this, [this, &pill = *button, id = choice.id](const TouchEvent& event) {
        const Touch* touch = event.touchOn(&pill);
        // The position is tested again at each phase, so a finger that slides off restores the
        // button, and lifting it there chooses nothing.
        const bool isOver = touch && pill.localBounds().contains(touch->locationIn(&pill));
        const bool isDown = isOver && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved);
        pill.alpha = isDown ? PRESSED_ALPHA : 1;
        if (isOver && touch->phase == TouchPhase::Ended) {
            event.stopPropagation();
            choose(id);
        }
    });
    return button;
}

} // namespace lumbrook::standin
