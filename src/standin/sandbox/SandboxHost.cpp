/*
 * Queues the sandboxes' questions and puts them one at a time, and keeps their shared memory in a
 * JSON file. A question stays at the front of the queue until it is answered, by a preset or by
 * the dialog, and its end posts the next one.
 */
#include "standin/sandbox/SandboxHost.h"

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

namespace lumbrook::standin {

namespace {

constexpr const char* MEMORY_FILE = "sandbox.json";

} // namespace

void SandboxHost::setUp() {
    Object::setUp();
    try {
        // With no file the memory simply stays empty.
        if (const Folder& folder = services().files->data; folder.exists(MEMORY_FILE))
            _memory = json::parse(folder.read(MEMORY_FILE));
    } catch (const DataError& error) {
        logWarning("The sandboxes start afresh: {}", error.what());
    }
}

void SandboxHost::onDispose() {
    release(_dialog);
    _waiting.clear();
    Object::onDispose();
}

void SandboxHost::remember(std::string_view key, Value value) {
    // Memory changes before the write, so recall() gives the new value for this run even if saving
    // fails.
    _memory.set(key, std::move(value));
    try {
        services().files->data.write(MEMORY_FILE, json::write(_memory));
    } catch (const DataError& error) {
        logWarning("The sandboxes' state is not saved: {}", error.what());
    }
}

void SandboxHost::ask(Question question, SandboxDialog::OnChoice onChoice) {
    _waiting.push_back({std::move(question), std::move(onChoice)});
    // Only a question that finds the queue empty starts it. A second one makes the size 2 and
    // waits for finish() to reach it.
    if (_waiting.size() == 1)
        runtime().post({this, &SandboxHost::askNext});
}

std::string SandboxHost::presetFor(const std::string& topic) const {
    const auto found = _presets.find(topic);
    return found == _presets.end() ? "" : found->second;
}

void SandboxHost::askNext() {
    const Question& question = _waiting.front().question;
    // The preset is looked up when the question's turn comes, so one set while it waits still
    // counts.
    const std::string preset = presetFor(question.topic);
    if (std::ranges::count(question.choices, preset, &Question::Choice::id) > 0)
        finish(preset);
    else
        _dialog = currentStage().add<SandboxDialog>(question, SandboxDialog::OnChoice(this, &SandboxHost::finish));
}

void SandboxHost::finish(const std::string& choiceId) {
    // Copied, because pop_front() destroys the request that holds it.
    const SandboxDialog::OnChoice onChoice = _waiting.front().onChoice;
    _dialog = nullptr;
    _waiting.pop_front();
    // This check must come before the callback. A question asked from inside the callback into an
    // empty queue posts askNext itself, and a later check would post it twice.
    if (!_waiting.empty())
        runtime().post({this, &SandboxHost::askNext});
    onChoice(choiceId);
}

} // namespace lumbrook::standin
