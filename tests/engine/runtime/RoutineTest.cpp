/*
 * Starts coroutines on host components, advances the application in frames of 0.1 s and compares
 * the frame numbers or log entries they leave behind. Steps notes the frame count at its start and
 * after each resume, so {0, 1, 2} reads as started before the first frame, then resumed in frames
 * 1 and 2. A list shorter than that means the routine was stopped or is still waiting. Frame
 * numbers begin at 0 again with each new Application.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/runtime/Time.h"

using namespace RuntimeTest;
using Engine::Application;
using Engine::GameObject;

namespace {

struct Host : Engine::Behaviour {};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// Records the frame number at each resume point.
Base::Routine Steps(std::vector<int>& frames, Base::Routine::Wait wait, int count) {
    frames.push_back(Engine::Time::frameCount());
    for (int i = 0; i < count; ++i) {
        // The case numbers follow the order of the alternatives in the Wait variant. If that order
        // changes, std::get throws on a mismatch, but the cases that build their own wait would
        // quietly test a different one.
        switch (wait.index()) {
            case 0: co_yield Base::NextFrame{}; break;
            case 1: co_yield std::get<Base::WaitForSeconds>(wait); break;
            case 2: co_yield std::get<Base::WaitForSecondsRealtime>(wait); break;
            case 3: co_yield std::get<Base::WaitUntil>(wait); break;
            case 4: co_yield Base::WaitForEndOfFrame{}; break;
            default: co_yield Base::WaitForFixedUpdate{}; break;
        }
        frames.push_back(Engine::Time::frameCount());
    }
}

}  // namespace

TEST(Routine, StartsSynchronouslyUpToTheFirstWait) {
    Application app;
    std::vector<int> frames;
    MakeHost()->StartCoroutine(Steps(frames, Base::NextFrame{}, 1));
    EXPECT_EQ(frames, (std::vector<int>{0}));
}

TEST(Routine, EachWaitResumesInItsFrame) {
    struct Case {
        const char* name;
        Base::Routine::Wait wait;
        float timeScale;
        std::vector<int> expected;  // frames at start and after each resume, over 6 frames of 0.1 s
    };
    // Shared with the wait-until row, whose condition holds on every third call. Resumes in frames
    // 3 and 6 therefore also show that it is polled once per frame.
    int polls = 0;
    // A wait of 0.25 s sees 0.1, 0.2 and 0.3 s go by and ends in frame 3; the second one counts
    // from there and ends in frame 6. At half speed a frame adds only 0.05 s, so 0.1 s takes two
    // frames. One 0.1 s frame holds several 0.02 s steps, so both fixed-update waits end within
    // frame 1.
    const Case cases[] = {
        {"next frame", Base::NextFrame{}, 1.0f, {0, 1, 2}},
        {"scaled 0.25 s", Base::WaitForSeconds{0.25f}, 1.0f, {0, 3, 6}},
        {"scaled at half speed", Base::WaitForSeconds{0.1f}, 0.5f, {0, 2, 4}},
        {"scaled, time stopped", Base::WaitForSeconds{0.1f}, 0.0f, {0}},
        {"real time, time stopped", Base::WaitForSecondsRealtime{0.25f}, 0.0f, {0, 3, 6}},
        {"wait until 3rd poll", Base::WaitUntil{[&polls] { return ++polls % 3 == 0; }}, 1.0f, {0, 3, 6}},
        {"end of frame", Base::WaitForEndOfFrame{}, 1.0f, {0, 1, 2}},
        {"fixed update (0.1 s frames, 0.02 s steps)", Base::WaitForFixedUpdate{}, 1.0f, {0, 1, 1}},
    };
    for (const Case& k : cases) {
        Application app;
        Engine::Time::SetTimeScale(k.timeScale);
        polls = 0;
        std::vector<int> frames;
        Host* host = MakeHost();
        host->StartCoroutine(Steps(frames, k.wait, 2));
        app.RunFrames(6, 0.1);
        EXPECT_EQ(frames, k.expected) << k.name;
    }
}

TEST(Routine, NestedRoutineRunsToCompletionFirst) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    struct R {
        static Base::Routine Inner(Log& log) {
            log.push_back("inner.begin");
            co_yield Base::NextFrame{};
            log.push_back("inner.end");
        }
        static Base::Routine Outer(Log& log) {
            log.push_back("outer.begin");
            // The inner routine runs at once up to its own first wait, so "inner.begin" is logged
            // before StartCoroutine returns. When it ends, the outer one goes on in that same
            // frame.
            co_yield Inner(log);
            log.push_back("outer.after " + std::to_string(Engine::Time::frameCount()));
            Base::Routine finished;
            co_yield finished;  // an empty routine does not wait
            log.push_back("outer.end");
        }
    };
    MakeHost()->StartCoroutine(R::Outer(log));
    EXPECT_EQ(log, (Log{"outer.begin", "inner.begin"}));
    app.RunFrames(1, 0.1);
    EXPECT_EQ(log, (Log{"outer.begin", "inner.begin", "inner.end", "outer.after 1", "outer.end"}));
}

TEST(Routine, StopByHandleStopsOnlyThatRoutine) {
    Application app;
    std::vector<int> a, b;
    Host* host = MakeHost();
    Engine::Coroutine ha = host->StartCoroutine(Steps(a, Base::NextFrame{}, 5));
    host->StartCoroutine(Steps(b, Base::NextFrame{}, 5));
    app.RunFrames(1, 0.1);
    host->StopCoroutine(ha);
    host->StopCoroutine(Engine::Coroutine{});  // null handle: ignored
    app.RunFrames(2, 0.1);
    // Both routines had resumed once, in frame 1, when this one was stopped.
    EXPECT_EQ(a, (std::vector<int>{0, 1}));
    EXPECT_EQ(b, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(app.routines().IsRunning(ha));
}

TEST(Routine, StoppedWhenTheOwnerIsDestroyedOrDeactivated) {
    Application app;
    std::vector<int> destroyed, deactivated, disabled;
    Host* h1 = MakeHost("h1");
    Host* h2 = MakeHost("h2");
    Host* h3 = MakeHost("h3");
    h1->StartCoroutine(Steps(destroyed, Base::NextFrame{}, 5));
    h2->StartCoroutine(Steps(deactivated, Base::NextFrame{}, 5));
    h3->StartCoroutine(Steps(disabled, Base::NextFrame{}, 5));
    app.RunFrames(1, 0.1);
    Engine::Object::Destroy(h1->gameObject());
    // Takes effect at once, so frame 2 no longer resumes this routine.
    h2->gameObject()->SetActive(false);
    h3->SetEnabled(false);  // disabling a component keeps its routines
    app.RunFrames(2, 0.1);
    EXPECT_EQ(destroyed, (std::vector<int>{0, 1, 2}));  // runs until the deferred destroy ends frame 2
    EXPECT_EQ(deactivated, (std::vector<int>{0, 1}));
    EXPECT_EQ(disabled, (std::vector<int>{0, 1, 2, 3}));
    // h2 is inactive but not destroyed, so its pointer may still be passed here; h1 may no longer
    // be used.
    EXPECT_EQ(app.routines().CountOwnedBy(h2), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Application app;
    Engine::ScopedLogCapture capture;
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    std::vector<int> frames;
    // The handle tests false and the body is not entered at all, so even the entry Steps makes
    // before its first wait is absent.
    EXPECT_FALSE(host->StartCoroutine(Steps(frames, Base::NextFrame{}, 1)));
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1);
}

TEST(Routine, ExceptionEndsOnlyThatRoutine) {
    Application app;
    struct R {
        static Base::Routine Throws() {
            co_yield Base::NextFrame{};
            throw std::runtime_error("routine failed");
        }
        static Base::Routine ThrowsInNested() {
            co_yield Throws();
        }
    };
    std::vector<int> other;
    Host* host = MakeHost();
    Engine::ScopedLogCapture capture;
    host->StartCoroutine(R::Throws());
    host->StartCoroutine(R::ThrowsInNested());
    host->StartCoroutine(Steps(other, Base::NextFrame{}, 2));
    app.RunFrames(3, 0.1);
    // One from the routine started directly and one from the nested run. An exception in a nested
    // routine also ends the outer one, but is logged once.
    EXPECT_EQ(capture.Count(Engine::LogType::Exception), 2);
    EXPECT_EQ(other, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(app.routines().Count(), 0u);
}

TEST(Routine, StoppingItselfFromInsideIsSafe) {
    Application app;
    Host* host = MakeHost();
    Engine::Coroutine self;
    int after = 0;
    // Takes the handle by reference because it does not exist yet when the body starts:
    // StartCoroutine runs up to the first wait and only then returns the value for `self`. By the
    // resume in frame 1 it is set.
    auto body = [](Host* h, Engine::Coroutine& me, int& after) -> Base::Routine {
        co_yield Base::NextFrame{};
        h->StopCoroutine(me);
        // The stop does not cut the running body short; control still reaches this wait, and the
        // routine is not resumed from it.
        co_yield Base::NextFrame{};
        ++after;
    };
    self = host->StartCoroutine(body(host, self, after));
    app.RunFrames(3, 0.1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(app.routines().Count(), 0u);
}
