/*
 * Pins down when callbacks run and how long objects last under the runtime: event handlers, owned
 * callbacks, posted calls and calls kept for the end of a frame. Handlers append to a string, so
 * its final text shows both which calls ran and in what order. Posted calls wait for run.step(),
 * which plays one frame.
 */
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

struct NoteEvent : Event {
    static constexpr EventType<NoteEvent> NOTE{"change"};
    std::string text;
};

struct Listener : EventDispatcher {
    std::string heard;
    void onNote(const NoteEvent& event) { heard += event.text; }
    void onAnything() { heard += "!"; }
};

struct RuntimeTest : testing::Test {
    Runtime run;
    Ref<EventDispatcher> source = make<EventDispatcher>();
    Ref<Listener> listener = make<Listener>();
};

TEST_F(RuntimeTest, AHandlerCountsOnceAndHearsOnlyItsOwnClassOfEvent) {
    source->on(NoteEvent::NOTE, listener.get(), &Listener::onNote);
    source->on(NoteEvent::NOTE, listener.get(), &Listener::onAnything);
    // Registering the same method again adds no second call, so the first dispatch gives "a!" and
    // not "a!a".
    source->on(NoteEvent::NOTE, listener.get(), &Listener::onNote);
    source->dispatch(NoteEvent::NOTE, {.text = "a"});
    source->dispatch(Event::CHANGE);
    source->off(NoteEvent::NOTE, listener.get(), &Listener::onAnything);
    source->dispatch(NoteEvent::NOTE, {.text = "b"});
    source->off(listener.get());
    source->dispatch(NoteEvent::NOTE, {.text = "c"});

    EXPECT_EQ(listener->heard, "a!b");
}

TEST_F(RuntimeTest, DispatchWalksASnapshotButSkipsDisposedOwners) {
    const auto doomed = make<Listener>();
    const auto late = make<Listener>();
    source->on(NoteEvent::NOTE, listener.get(), [&](const NoteEvent& event) {
        listener->heard += event.text;
        doomed->dispose();
        // The outer dispatch has already fixed its list, so late misses "outer"; the nested one
        // takes a new list and reaches it. The nested pass registers late again, which changes
        // nothing.
        source->on(NoteEvent::NOTE, late.get(), &Listener::onNote);
        if (event.text == "outer")
            source->dispatch(NoteEvent::NOTE, {.text = "inner"});
    });
    source->on(NoteEvent::NOTE, doomed.get(), &Listener::onNote);
    source->dispatch(NoteEvent::NOTE, {.text = "outer"});

    EXPECT_EQ(listener->heard, "outerinner");
    EXPECT_EQ(late->heard, "inner");
    EXPECT_EQ(doomed->heard, "");
}

TEST_F(RuntimeTest, AnObjectThatDisposesOfItselfLastsUntilTheFrameEnds) {
    const Weak<Listener> watch = listener;
    Listener* self = listener.get();
    self->on(Event::COMPLETE, self, [this, self] {
        release(listener);
        // The fixture's reference is already empty here, so this write is valid only because the
        // runtime holds the object until the frame ends.
        self->heard = "still here";
    });
    self->dispatch(Event::COMPLETE);

    EXPECT_EQ(watch.lock()->heard, "still here");
    run.step();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RuntimeTest, ACallbackNeitherKeepsNorOutlivesItsOwner) {
    const Callback<int(int)> twice(listener, [](int number) { return 2 * number; });
    EXPECT_EQ(twice(4), 8);
    listener.reset();
    // With its owner gone the function is not called, and the result is a default int.
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(Callback<int(int)>::detached([] { return 7; })(4), 7);
}

TEST_F(RuntimeTest, AnExceptionCostsOnlyItsOwnCallAndPostsWaitAFrame) {
    run.post({listener, [] { throw std::runtime_error("boom"); }});
    // Runs although the call before it threw. What it posts waits for the second step, so nothing
    // is heard after the first.
    run.post({listener, [this] { run.post({listener, &Listener::onAnything}); }});
    run.step();
    EXPECT_EQ(run.uncaughtErrors(), std::vector<std::string>{"boom"});
    EXPECT_EQ(listener->heard, "");
    run.step();
    EXPECT_EQ(listener->heard, "!");
}

TEST_F(RuntimeTest, CallsKeptForTheFrameEndRunAfterItsWorkAndBeforeTheNextFrame) {
    // The text is captured by value because the action may run long after this call returns.
    const auto note = [this](std::string text) { return Action(listener, [this, text] { listener->heard += text; }); };
    run.atFrameEnd(note("outside at once;"));
    run.post({listener, [&] {
                  run.atFrameEnd({listener, [&] {
                                      listener->heard += "end;";
                                      run.atFrameEnd(note("kept at the end;"));
                                  }});
                  run.post(note("next frame;"));
              }});
    run.on(Event::ENTER_FRAME, listener.get(), [this] {
        // Adds its text only if the first note has already run, and stays silent in the second
        // frame, when the string no longer ends this way.
        if (listener->heard.ends_with("once;"))
            listener->heard += "frame;";
    });
    run.step();
    EXPECT_EQ(listener->heard, "outside at once;frame;end;kept at the end;");
    run.step();
    EXPECT_EQ(listener->heard, "outside at once;frame;end;kept at the end;next frame;");
}

TEST(SeededRandom, GivesTheSameInclusiveDrawsEverywhere) {
    // The first output of SplitMix64 for seed 0, as published, is 0xe220a8397b1dcdaf.
    EXPECT_EQ(SeededRandom(0).real(), static_cast<double>(0xe220a8397b1dcdaf >> 11) * 0x1.0p-53);

    SeededRandom random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(random.integer(-1, 2));
    // Comparing whole sets also fails on a draw outside the range.
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
}

} // namespace
} // namespace lumbrook
