#pragma once

#include "platform/data/Value.h"
#include "standin/sandbox/SandboxDialog.h"

#include <deque>
#include <map>

namespace lumbrook::standin {

/// What all sandboxes share: a way to ask the player, and a memory that outlasts the run.
class SandboxHost : public Object {
public:
    /// Answers in a later frame, with the topic's preset choice or else the player's. Questions take turns.
    void ask(Question question, SandboxDialog::OnChoice onChoice);
    /// Lets a script answer every later question on a topic. A choice that the question lacks brings up the dialog.
    void preset(const std::string& topic, const std::string& choiceId) { _presets[topic] = choiceId; }
    /// What a script has chosen for a topic, or empty. Faults that no dialog asks about are switched on this way.
    std::string presetFor(const std::string& topic) const;
    /// The topic of the dialog on screen; empty when there is none.
    std::string openTopic() const { return _dialog ? _waiting.front().question.topic : ""; }

    /// What a phone and its SDKs would remember, kept in the data folder. Never put a token in it.
    const Value& recall(std::string_view key) const { return _memory[key]; }
    void remember(std::string_view key, Value value);

protected:
    void setUp() override;
    void onDispose() override;

private:
    struct Request {
        Question question;
        SandboxDialog::OnChoice onChoice;
    };

    void askNext();
    void finish(const std::string& choiceId);

    std::deque<Request> _waiting; // The first is the one being asked.
    std::map<std::string, std::string> _presets;
    Ref<SandboxDialog> _dialog;
    Value _memory;
};

} // namespace lumbrook::standin
