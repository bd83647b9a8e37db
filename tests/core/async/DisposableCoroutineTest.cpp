/*
 * Checks that disposing of a DisposableCoroutine destroys the wrapped routine, its locals and the
 * routine it waits on. Two things are watched separately: the wrapped routine through Probe tokens
 * held in its locals, and the engine's own routine through the handle from Routine() and
 * IsRunning. The handle is read before disposal, because the wrapper gives none afterwards. The
 * extension functions take the component as a Ref, so they can also be called when it is already
 * destroyed.
 */
#include "core/async/DisposableCoroutine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/runtime/Time.h"

namespace AsyncTests {
namespace {

using Corvane::Core::DisposableCoroutine;
using Corvane::Core::DisposableCoroutineExtensions;

// Seconds per frame. The last test depends on it: its 0.1 second wait takes five frames.
constexpr double kFrame = 0.02;

// Runs without end, so it stops just by being destroyed or no longer stepped; ticks counts its
// steps. The token moves into a local, so the probe expires when the routine's locals are
// destroyed.
Base::Routine Inner(std::shared_ptr<int> token, int* ticks) {
    std::shared_ptr<int> local = std::move(token);
    for (;;) {
        ++*ticks;
        co_yield Base::NextFrame{};
    }
}

// Holds one token itself and one in the nested routine it waits on.
Base::Routine Outer(std::shared_ptr<int> outerToken, std::shared_ptr<int> innerToken, int* ticks) {
    std::shared_ptr<int> local = std::move(outerToken);
    // Outer stays suspended here, as Inner does not end. Its own token is therefore still held
    // when the test disposes of it.
    co_yield Inner(std::move(innerToken), ticks);
}

TEST(DisposableCoroutine, DisposingDestroysTheRoutineAndWhatItWaitsOn) {
    struct Context {
        Engine::Application& app;
        // Turns false once the component is destroyed, which a raw pointer could not show.
        Engine::Ref<Engine::Behaviour> host;
        std::shared_ptr<DisposableCoroutine> wrapper;
    };
    struct Case {
        const char* name;
        std::function<void(Context&)> dispose;
        bool guardRunsOn;  // the engine's routine is still there until its next step
    };
    using Ext = DisposableCoroutineExtensions;
    const Case cases[] = {
        {"Dispose", [](Context& c) { c.wrapper->Dispose(); }, true},
        {"DisposeCoroutine", [](Context& c) { Ext::DisposeCoroutine(c.host, c.wrapper); }, true},
        {"StopAndDisposeCoroutine", [](Context& c) { Ext::StopAndDisposeCoroutine(c.host, c.wrapper); }, false},
        {"StopAndDisposeCoroutine with the component destroyed",
         [](Context& c) {
             // Destruction is complete after the next frame, so one is run before the reference is
             // expected to be empty.
             Engine::Object::Destroy(c.host.get());
             c.app.RunFrames(1, kFrame);
             ASSERT_FALSE(c.host);
             Ext::StopAndDisposeCoroutine(c.host, c.wrapper);
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Engine::Application app;
        Probe outer, inner;
        int ticks = 0;
        Host* host = MakeHost();
        auto wrapper = Ext::StartDisposableCoroutine(*host, Outer(outer.Make(), inner.Make(), &ticks));
        Engine::Coroutine handle = wrapper->Routine();
        ASSERT_TRUE(app.routines().IsRunning(handle));
        app.RunFrames(2, kFrame);
        // One step at the start and one in each of the two frames.
        EXPECT_EQ(ticks, 3);
        Context context{app, Engine::Ref<Engine::Behaviour>(host), wrapper};
        k.dispose(context);
        // No frame runs between the disposal and these checks, so the locals must be gone as soon
        // as the call returns.
        EXPECT_FALSE(outer.Alive());
        EXPECT_FALSE(inner.Alive());
        EXPECT_FALSE(wrapper->Routine());
        EXPECT_EQ(app.routines().IsRunning(handle), k.guardRunsOn);
        int ticksAtDispose = ticks;
        // By now the engine's routine has had its next step and ended in all cases, without
        // stepping Inner again.
        app.RunFrames(2, kFrame);
        EXPECT_FALSE(app.routines().IsRunning(handle));
        EXPECT_EQ(ticks, ticksAtDispose);
    }
}

TEST(DisposableCoroutine, ADestroyedComponentLeavesTheRoutineToTheWrapper) {
    Engine::Application app;
    Probe probe;
    int ticks = 0;
    Host* host = MakeHost();
    Engine::Ref<Engine::Behaviour> ref(host);
    auto wrapper = DisposableCoroutineExtensions::StartDisposableCoroutine(*host, Inner(probe.Make(), &ticks));
    Engine::Object::Destroy(host->gameObject());
    app.RunFrames(2, kFrame);
    EXPECT_TRUE(probe.Alive());  // stopped by the engine, still owned by the wrapper
    // The component is already destroyed, so what is left for this call is to dispose of the
    // wrapper.
    DisposableCoroutineExtensions::StopAndDisposeCoroutine(ref, wrapper);
    EXPECT_FALSE(probe.Alive());
}

TEST(DisposableCoroutine, NoWrapperIsNothingToDo) {
    Engine::Application app;
    Engine::Ref<Engine::Behaviour> host(MakeHost());
    DisposableCoroutineExtensions::StopAndDisposeCoroutine(host, nullptr);
    DisposableCoroutineExtensions::DisposeCoroutine(host, nullptr);
    EXPECT_TRUE(host);
}

// Disposes of its own wrapper mid-step, then goes on using its locals.
Base::Routine SelfDisposing(std::shared_ptr<DisposableCoroutine>* self, std::shared_ptr<int> token,
                            std::vector<std::string>* log) {
    std::shared_ptr<int> local = std::move(token);
    // The first step runs inside StartDisposableCoroutine, before the caller's wrapper variable is
    // assigned. Yielding once puts the use of self after that assignment.
    co_yield Base::NextFrame{};
    (*self)->Dispose();
    *local = 5;
    // Reading the local here shows that the routine is not destroyed under its own running step.
    log->push_back("after Dispose, local " + std::to_string(*local));
    co_yield Base::NextFrame{};
    log->push_back("resumed after Dispose");
}

TEST(DisposableCoroutine, DisposeFromInsideTheRoutineTakesEffectWhenItsStepReturns) {
    Engine::Application app;
    Probe probe;
    std::vector<std::string> log;
    // Declared before the start because the routine is given its address.
    std::shared_ptr<DisposableCoroutine> wrapper;
    Host* host = MakeHost();
    wrapper =
        DisposableCoroutineExtensions::StartDisposableCoroutine(*host, SelfDisposing(&wrapper, probe.Make(), &log));
    Engine::Coroutine handle = wrapper->Routine();
    // This single frame resumes the routine, which disposes of its wrapper, logs and yields. The
    // destruction follows within the same frame, so the token is gone when RunFrames returns.
    app.RunFrames(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"after Dispose, local 5"}));
    EXPECT_FALSE(probe.Alive());
    EXPECT_FALSE(app.routines().IsRunning(handle));
    app.RunFrames(2, kFrame);
    // Still one line: the second yield is not resumed.
    EXPECT_EQ(log.size(), 1u);
}

TEST(DisposableCoroutine, TheWrappedRoutineKeepsItsOwnWaits) {
    Engine::Application app;
    std::vector<int> frames;
    auto routine = [](std::vector<int>* out) -> Base::Routine {
        out->push_back(Engine::Time::frameCount());
        co_yield Base::WaitForSeconds{0.1f};
        out->push_back(Engine::Time::frameCount());
        co_yield Base::WaitForEndOfFrame{};
        out->push_back(Engine::Time::frameCount());
    };
    Host* host = MakeHost();
    auto wrapper = DisposableCoroutineExtensions::StartDisposableCoroutine(*host, routine(&frames));
    app.RunFrames(8, kFrame);
    // Start in frame 0, then 0.1 s at 0.02 s per frame ends in frame 5. The wait for the end of
    // the frame finishes in that same frame, hence 5 twice.
    EXPECT_EQ(frames, (std::vector<int>{0, 5, 5}));
    EXPECT_FALSE(app.routines().IsRunning(wrapper->Routine()));
}

}  // namespace
}  // namespace AsyncTests
