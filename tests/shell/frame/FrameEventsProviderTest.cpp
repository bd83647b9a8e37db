/*
 * Runs a FrameEventsProvider inside a real Application and checks when its subscribers and
 * one-shot actions are called. Subscribers of a phase are called in order, and the one-shots
 * queued for Update are drained after the Update subscribers. Most checks compare a shared text
 * log, to which each callback adds its mark, so both order and count show. The rest cover timed
 * waits, destruction of the hub, exceptions and the pause event.
 */
#include "shell/frame/FrameEventsProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel {
namespace {

// A plain object ticked through the hub, as gameplay objects are.
struct Ticker {
    std::string* log;
    std::string tag;
    void Tick() { *log += tag; }
};

class FrameHub : public ::testing::Test {
protected:
    Engine::Application app;
    // Not owned: the component belongs to its game object, so the pointer is dead once that object
    // is destroyed.
    FrameEventsProvider* hub = nullptr;
    std::string log;

    void SetUp() override {
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
    }
    void Frame() { app.RunFrames(1, 0.02); }
};

TEST_F(FrameHub, SubscribingTwiceCallsOnceAtTheSecondPosition) {
    Ticker a{&log, "a"}, b{&log, "b"};
    hub->SubscribeUpdate(Base::Action(&a, &Ticker::Tick));
    hub->SubscribeUpdate(Base::Action(&b, &Ticker::Tick));
    // A fresh Action on the same object and method equals the earlier one, so this moves a behind
    // b instead of adding a second call.
    hub->SubscribeUpdate(Base::Action(&a, &Ticker::Tick));
    Frame();
    EXPECT_EQ("ba", log);
    hub->UnsubscribeUpdate(Base::Action(&a, &Ticker::Tick));
    hub->UnsubscribeUpdate(Base::Action(&a, &Ticker::Tick));  // absent: ignored
    log.clear();
    Frame();
    EXPECT_EQ("b", log);
}

TEST_F(FrameHub, OneShotsFromFrameRunThisFrameFromLateNextFrame) {
    int frame = 0;
    std::string ranIn;
    hub->SubscribeUpdate([&] {
        ++frame;
        // Queued by a subscriber in frame 1 and run in frame 1, because the drain comes after the
        // Update subscribers.
        if (frame == 1) hub->ExecuteOnNextUpdate([&] { ranIn += "update-oneshot@" + std::to_string(frame) + ","; });
    });
    hub->SubscribeLateUpdate([&] {
        // LateUpdate comes after that frame's drain, so this action waits for the Update of frame
        // 2.
        if (frame == 1) hub->ExecuteOnNextUpdate([&] { ranIn += "late-queued@" + std::to_string(frame) + ","; });
    });
    Frame();
    EXPECT_EQ("update-oneshot@1,", ranIn);
    Frame();
    EXPECT_EQ("update-oneshot@1,late-queued@2,", ranIn);
}

TEST_F(FrameHub, OneShotQueuedInsideTheDrainRunsInTheSameDrain) {
    hub->ExecuteOnNextUpdate([&] {
        log += "1";
        // Goes behind the already queued "2", and the drain goes on until the queue is empty,
        // hence 1, 2, 3 in one frame.
        hub->ExecuteOnNextUpdate([&] { log += "3"; });
    });
    hub->ExecuteOnNextUpdate([&] { log += "2"; });
    Frame();
    EXPECT_EQ("123", log);
    Frame();
    EXPECT_EQ("123", log);  // one-shots run once
}

TEST_F(FrameHub, UnsubscribingLaterSubscriberTakesEffectNextTick) {
    Ticker b{&log, "b"};
    hub->SubscribeUpdate([&] {
        log += "a";
        // The running tick still calls b, which was subscribed when it began. The next one no
        // longer does.
        hub->UnsubscribeUpdate(Base::Action(&b, &Ticker::Tick));
    });
    hub->SubscribeUpdate(Base::Action(&b, &Ticker::Tick));
    Frame();
    EXPECT_EQ("ab", log);
    Frame();
    EXPECT_EQ("aba", log);
}

TEST_F(FrameHub, WaitForSecondsStoppedEarlyNeverRuns) {
    int ran = 0;
    Engine::Coroutine handle = hub->WaitForSeconds(2.0f, [&] { ++ran; });
    app.RunFrames(50, 0.02);  // 1 s
    hub->StopCoroutineObj(handle);
    hub->StopCoroutineObj(Engine::Coroutine());  // null handle: ignored
    // 4 s more, well past the 2 s at which the stopped wait would have run.
    app.RunFrames(200, 0.02);
    EXPECT_EQ(0, ran);
}

TEST_F(FrameHub, WaitForSecondsStandsStillAtTimeScaleZero) {
    int ran = 0;
    hub->WaitForSeconds(0.5f, [&] { ++ran; });
    Engine::Time::SetTimeScale(0.0f);
    // 100 frames add nothing to scaled time, so the 0.5 s wait does not advance. The 30 frames
    // after the reset add 0.6 s and complete it.
    app.RunFrames(100, 0.02);
    EXPECT_EQ(0, ran);
    Engine::Time::SetTimeScale(1.0f);
    app.RunFrames(30, 0.02);
    EXPECT_EQ(1, ran);
}

TEST_F(FrameHub, DestroyingTheHubDropsQueuedOneShots) {
    int ran = 0;
    hub->ExecuteOnNextUpdate([&] { ++ran; });
    hub->ExecuteOnNextFixedUpdate([&] { ++ran; });
    hub->SubscribeLateUpdate([&] { ++ran; });
    // Takes effect at once, so both queues and the LateUpdate subscription go before any frame is
    // run. The hub must not be used after this.
    Engine::Object::DestroyImmediate(hub->gameObject());
    app.RunFrames(3, 0.02);
    EXPECT_EQ(0, ran);
}

TEST_F(FrameHub, ExceptionEndsTheTickAndKeepsQueuedActions) {
    Engine::ScopedLogCapture capture;  // the engine reports the exception
    bool fail = true;
    int later = 0, oneShot = 0;
    hub->SubscribeUpdate([&] {
        // Leaves the tick at this point: the later subscriber is skipped and the drain is not
        // reached. The one-shot stays queued and runs in the next frame that does not throw.
        if (fail) throw std::runtime_error("subscriber failed");
    });
    hub->SubscribeUpdate([&] { ++later; });
    hub->ExecuteOnNextUpdate([&] { ++oneShot; });
    Frame();
    EXPECT_EQ(0, later);
    EXPECT_EQ(0, oneShot);
    fail = false;
    Frame();
    EXPECT_EQ(1, later);
    EXPECT_EQ(1, oneShot);
}

TEST_F(FrameHub, ChannelsTickInTheirPhases) {
    hub->SubscribeFixedUpdate([&] { log += "F"; });
    hub->SubscribeUpdate([&] { log += "U"; });
    hub->SubscribeLateUpdate([&] { log += "L"; });
    hub->SubscribeOnGUI([&] { log += "G"; });
    // One frame of 0.04 s holds 0.04 / 0.02 = 2 fixed steps, and both come before Update.
    app.RunFrames(1, 0.04);  // two fixed steps of 0.02
    EXPECT_EQ("FFULG", log);
}

TEST_F(FrameHub, PauseRaisesOnPaused) {
    std::string seen;
    hub->AddOnPaused([&](bool p) { seen += p ? "T" : "F"; });
    // Called directly, since no frame is needed for the event to be raised.
    hub->OnApplicationPause(true);
    hub->OnApplicationPause(false);
    EXPECT_EQ("TF", seen);
}

}  // namespace
}  // namespace Vitrel
