// Tweens handled together by their target: paused, resumed and killed.
#include <gtest/gtest.h>

#include <memory>

#include "LinearTween.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

using TweenTest::Linear;

TEST(TweenManager, PausedTweensHoldTheirPlaceAndResumeFromThere) {
    Application app;
    GameObject* label = GameObject::Create("Label");
    float a = 0.0f, b = 0.0f, c = 0.0f;
    auto ta = Linear(a, 10.0f, 1.0f)->SetTarget(label);
    auto tb = Linear(b, 10.0f, 1.0f);
    auto tc = Linear(c, 10.0f, 1.0f)->SetTarget(label);
    app.RunFrames(2, 0.1);
    // The returned count covers the two tweens on the label. The one for b has no target and must
    // be paused through its own pointer.
    EXPECT_EQ(Tweens::Pause(label), 2);
    tb->Pause();
    EXPECT_TRUE(ta->IsPaused());
    app.RunFrames(5, 0.1);
    // Two frames brought the values to 10 * 0.2 = 2, and the five paused frames add nothing.
    EXPECT_NEAR(a, 2.0f, 1e-4f);
    EXPECT_NEAR(b, 2.0f, 1e-4f);
    EXPECT_TRUE(ta->IsPlaying());  // paused is still alive
    // Killing a paused tween still completes it when asked.
    tc->Kill(true);
    EXPECT_FLOAT_EQ(c, 10.0f);
    // Only one is left to resume, because tc was killed above.
    EXPECT_EQ(Tweens::Resume(label), 1);
    tb->Resume();
    app.RunFrames(3, 0.1);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
}

TEST(TweenManager, KillByTargetStopsEveryTweenOnItAndNoCallbackRunsAfter) {
    Application app;
    GameObject* score = GameObject::Create("Score");
    GameObject* other = GameObject::Create("Other");
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int updates = 0, completes = 0, kills = 0, otherCompletes = 0;
    // Setting the target here matters for the punch: PunchScale binds to the transform by itself,
    // and Kill(score) would not match it without this.
    auto counted = [&](std::shared_ptr<Tween> t) {
        return t->SetTarget(score)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completes; })->OnKill([&] {
            ++kills;
        });
    };
    auto ta = counted(Linear(a, 1.0f, 1.0f));
    counted(Tweens::PunchScale(score->transform(), {1.0f, 1.0f, 1.0f}, 1.0f));
    counted(Tweens::NewSequence()->AppendInterval(2.0f));
    counted(Linear(b, 1.0f, 1.0f)->SetDelay(5.0f));  // still waiting
    Linear(c, 1.0f, 1.0f)->SetTarget(other)->OnComplete([&] { ++otherCompletes; });
    app.RunFrames(3, 0.1);
    int updatesBefore = updates;
    EXPECT_GT(updatesBefore, 0);
    EXPECT_FALSE(score->transform()->localScale() == Vector3(1.0f, 1.0f, 1.0f));

    ta->Pause();  // a paused one goes too
    EXPECT_EQ(Tweens::Kill(score), 4);
    EXPECT_EQ(kills, 4);
    // A kill without completion leaves values midway, so they are recorded here and compared after
    // more frames.
    float aKilled = a;
    Vector3 scaleKilled = score->transform()->localScale();
    // Two more seconds would have been enough for the first tween, the punch and the sequence to
    // finish, so a surviving one would show in the counters.
    app.RunFrames(20, 0.1);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 4);
    EXPECT_EQ(a, aKilled);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(score->transform()->localScale().x, scaleKilled.x);
    EXPECT_EQ(otherCompletes, 1);  // a tween on another target runs on
    EXPECT_EQ(c, 1.0f);
    // Tweens already killed are not counted again.
    EXPECT_EQ(Tweens::Kill(score), 0);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST(TweenManager, KillByTargetFromACallbackStopsTweensLaterInTheSameFrame) {
    Application app;
    GameObject* text = GameObject::Create("Text");
    float trigger = 0.0f, value = 0.0f;
    int updates = 0;
    // Created first, so it updates first: its callback kills the other tween before that one's
    // first update, and value is never written. In later frames the kill finds nothing.
    Linear(trigger, 1.0f, 1.0f)->OnUpdate([&] { Tweens::Kill(text); });
    Linear(value, 1.0f, 1.0f)->SetTarget(text)->OnUpdate([&] { ++updates; });
    app.RunFrames(3, 0.1);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(value, 0.0f);
}

TEST(TweenManager, KillByTargetCompletingJumpsEachToItsEnd) {
    Application app;
    GameObject* text = GameObject::Create("Text");
    text->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    float a = 0.0f;
    int completes = 0;
    Linear(a, 8.0f, 1.0f)->SetTarget(text)->OnComplete([&] { ++completes; });
    Tweens::PunchScale(text->transform(), {0.5f, 0.5f, 0.5f}, 1.0f)->OnComplete([&] { ++completes; });
    app.RunFrames(2, 0.1);
    // The object and its transform are separate targets, so each call ends exactly one tween. The
    // punch's end is its rest, which puts the scale back to 1.
    EXPECT_EQ(Tweens::Kill(text->transform(), true), 1);  // the punch is bound to the transform
    EXPECT_EQ(Tweens::Kill(text, true), 1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(a, 8.0f);
    EXPECT_EQ(text->transform()->localScale().x, 1.0f);
    // Further frames must not report completion a second time.
    app.RunFrames(5, 0.1);
    EXPECT_EQ(completes, 2);
}

TEST(TweenManager, ADeadTargetMatchesNothing) {
    Application app;
    float value = 0.0f;
    GameObject* first = GameObject::Create("First");
    auto t = Linear(value, 1.0f, 1.0f)->SetTarget(first);
    Object::DestroyImmediate(first);
    // The address may be reused by a new object; the dead one's tweens are not its.
    EXPECT_EQ(Tweens::Kill(first), 0);
    app.RunFrames(2, 0.1);
    // The tween stops without completing or writing its value, as no frame ran before the target
    // was destroyed.
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(value, 0.0f);
}
