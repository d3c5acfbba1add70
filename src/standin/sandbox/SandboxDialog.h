#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {
struct KeyboardEvent;
}

namespace lumbrook::standin {

/// What a sandbox asks the player, where a phone would show a dialog of its own.
struct Question {
    struct Choice {
        std::string id;    // Its button is named "sandbox_" followed by this.
        std::string label; // A choice without one has no button: only a script can make it.
    };

    std::string topic; // What a script calls it.
    std::string title;
    std::string message;
    /// The first is the one that goes ahead, and stands out.
    std::vector<Choice> choices;
};

/// A plain card over a dimmed stage, unlike the game's own panels on purpose, and marked as a sandbox. It takes every
/// touch until a button is tapped, and then disposes of itself. The back key chooses "cancel" or "deny".
class SandboxDialog : public Sprite {
public:
    using OnChoice = Callback<void(const std::string& choiceId)>;

    SandboxDialog(Question question, OnChoice onChoice)
        : _question(std::move(question)), _onChoice(std::move(onChoice)) {}

protected:
    void setUp() override;

private:
    /// Gives the height that the content takes.
    double addContent(Sprite& card);
    Ref<Sprite> createButton(const Question::Choice& choice, bool isPrimary);
    void onKeyUp(const KeyboardEvent& event);
    void choose(const std::string& choiceId);

    Question _question;
    OnChoice _onChoice;
};

} // namespace lumbrook::standin
