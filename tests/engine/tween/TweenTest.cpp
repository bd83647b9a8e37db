/*
 * Exercises single tweens through an Application: each test builds one or more over local
 * variables, steps frames of 0.1 s, and checks the values, the callbacks and whether the tween is
 * still playing. Tweens move only when frames run, and linear easing is used where a value has to
 * be predicted. Getters and setters hold references to the locals, and the manager and Time are
 * static state that outlasts a single tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {
// Holds value by reference, so the variable must outlive the tween's last update. The ease is left
// to the caller.
std::shared_ptr<Tween> FloatTween(float& value, float end, float seconds) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, seconds);
}
}  // namespace

TEST(Tween, RunsFromTheNextFrameToItsEndAndCompletesOnce) {
    Application app;
    float value = 2.0f;
    int completed = 0;
    auto t = FloatTween(value, 12.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(value, 2.0f);  // nothing happens before the first frame
    app.RunFrames(5, 0.1);
    // Half of the way from 2 to 12 is 2 + 10 * 0.5 = 7.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    EXPECT_TRUE(t->IsPlaying());
    // Makes eleven frames in all, one more than the 1 s needs, so rounding in the summed steps
    // cannot leave the tween just short of its end.
    app.RunFrames(6, 0.1);
    EXPECT_FLOAT_EQ(value, 12.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(completed, 1);
    // A finished tween also leaves the manager's list.
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST(Tween, DelayWaitsAndTheStartIsReadWhenItEnds) {
    Application app;
    float value = 0.0f;
    FloatTween(value, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    app.RunFrames(3, 0.1);
    value = 4.0f;  // changed during the delay: the tween starts from here
    app.RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    app.RunFrames(5, 0.1);
    // Halfway from 4 to 10 is 7; a start read at creation would have given 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST(Tween, KillLeavesTheValueAndKillCompletingJumpsToTheEnd) {
    Application app;
    float a = 0.0f, b = 0.0f;
    int completedA = 0, completedB = 0, killedA = 0;
    auto ta = FloatTween(a, 10.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completedA; })->OnKill([&] {
        ++killedA;
    });
    auto tb = FloatTween(b, 10.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completedB; });
    app.RunFrames(4, 0.1);
    // A plain kill runs OnKill but not OnComplete and leaves a at 4, while the completing kill
    // sets b to its end and runs OnComplete at once.
    ta->Kill();
    tb->Kill(true);
    EXPECT_NEAR(a, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    app.RunFrames(10, 0.1);
    EXPECT_NEAR(a, 4.0f, 1e-4f);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(completedB, 1);
    ta->Kill(true);  // a dead tween stays dead
    EXPECT_NEAR(a, 4.0f, 1e-4f);
}

TEST(Tween, UnscaledTweensIgnoreTheTimeScale) {
    Application app;
    float scaled = 0.0f, unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f)->SetEase(Ease::Linear);
    FloatTween(unscaled, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetIgnoreTimeScale();
    Time::SetTimeScale(0.0f);
    app.RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    // The scale is static, so it is put back rather than left at zero for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST(Tween, BoundToADestroyedObjectStopsWithoutTouchingIt) {
    Application app;
    GameObject* button = GameObject::Create("Button");
    Transform* t = button->transform();
    // No SetTarget is needed here: the move is tied to the transform's object by itself, unlike
    // the tween over a plain float below.
    auto move = Tweens::MoveY(t, -160.0f, 1.0f)->SetEase(Ease::OutSine);
    float value = 0.0f;
    int writes = 0;
    auto bound = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; ++writes; }, 1.0f, 1.0f)
                     ->SetTarget(button);
    app.RunFrames(2, 0.1);
    EXPECT_LT(t->position().y, 0.0f);
    int writesBefore = writes;
    // Destroy takes effect at the end of the frame, so the tween gets one more write before it
    // stops.
    Object::Destroy(button);
    app.RunFrames(3, 0.1);
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_FALSE(bound->IsPlaying());
    // Stopping because the target died does not count as completion.
    EXPECT_FALSE(bound->IsComplete());
    EXPECT_EQ(writes, writesBefore + 1);  // the frame of the destroy still ran
}

TEST(Tween, ColourAndAlphaTweens) {
    Application app;
    Color tint(1.0f, 0.0f, 0.0f, 1.0f);
    Color hint(0.2f, 0.4f, 0.6f, 0.0f);
    Tweens::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f)
        ->SetEase(Ease::Linear);
    // Each step reads the current colour and replaces only its alpha, so the red set from outside
    // below survives.
    Tweens::ToAlpha([&] { return hint; }, [&](Color c) { hint = c; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    app.RunFrames(5, 0.1);
    hint.r = 0.9f;  // other channels may change meanwhile
    app.RunFrames(1, 0.1);
    EXPECT_NEAR(tint.r, 0.4f, 1e-4f);
    EXPECT_NEAR(tint.b, 0.6f, 1e-4f);
    EXPECT_NEAR(hint.a, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(hint.r, 0.9f);
    EXPECT_FLOAT_EQ(hint.g, 0.4f);
}

TEST(Tween, CustomCurveAndVectorTween) {
    Application app;
    Vector3 p(0.0f, 0.0f, 0.0f);
    Tweens::To<Vector3>([&] { return p; }, [&](Vector3 v) { p = v; }, Vector3(10.0f, -10.0f, 2.0f), 1.0f)
        ->SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    app.RunFrames(4, 0.1);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    app.RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, -10.0f);
}

TEST(Tween, EndlessIncrementalLoopTurnsOnUntilKilled) {
    Application app;
    float angle = 30.0f;
    // A loop count of -1 never ends, and each incremental loop starts where the last one stopped:
    // 2.5 s gives 30 + 2.5 * 360 = 930.
    auto spin = FloatTween(angle, 390.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental);
    app.RunFrames(25, 0.1);
    EXPECT_NEAR(angle, 30.0f + 2.5f * 360.0f, 1e-2f);
    spin->Kill();
    app.RunFrames(5, 0.1);
    EXPECT_NEAR(angle, 30.0f + 2.5f * 360.0f, 1e-2f);
}

TEST(Tween, ThrowingSetterIsLoggedAndKillsOnlyThatTween) {
    Application app;
    float ok = 0.0f;
    // Throws on its first write; two frames run but only one exception is logged, because the
    // tween is killed after the first.
    auto bad = Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f);
    auto good = FloatTween(ok, 1.0f, 1.0f);
    ScopedLogCapture log;
    app.RunFrames(2, 0.1);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_FALSE(bad->IsPlaying());
    EXPECT_TRUE(good->IsPlaying());
    EXPECT_GT(ok, 0.0f);
}

TEST(Tween, RoutineWaitsForCompletion) {
    Application app;
    float value = 0.0f;
    std::vector<std::string> log;
    struct Host : Behaviour {};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // The coroutine reaches its captures through this lambda object, so the lambda is kept in a
    // named local that lives until the frames have run.
    auto fade = [&]() -> Base::Routine {
        auto t = FloatTween(value, 1.0f, 0.5f);
        co_yield t->WaitForCompletion();
        log.push_back("done at " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(fade());
    app.RunFrames(8, 0.1);
    ASSERT_EQ(log.size(), 1u);
    // The tween ends in frame 5; this routine was started before the tween
    // engine's own, so it looks first and sees the end in frame 6.
    EXPECT_EQ(log[0], "done at 6");
}

TEST(Tween, ShutdownDropsLiveTweensAndTheNextApplicationStartsClean) {
    // Declared outside the inner scope so that the variable outlives the application whose tween
    // refers to it.
    float value = 0.0f;
    {
        Application app;
        FloatTween(value, 1.0f, 10.0f)->SetEase(Ease::Linear);
        app.RunFrames(1, 0.1);
    }
    float frozen = value;
    Application next;
    float other = 0.0f;
    FloatTween(other, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // Only the new tween is counted, so the unfinished 10 s one went away with its application.
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    next.RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_NEAR(other, 0.2f, 1e-4f);
}
