/*
 * Exercises animation events through both players, the controller-driven Animator and the legacy
 * Animation. Events are added to a clip, time is moved by app frames or by manual updates, and an
 * EventRecorder on the same object notes what arrives. The tests settle which movements of time
 * count as passing an event, how often it fires, and what happens when a handler is absent, throws
 * or destroys its own object.
 */
#include <gtest/gtest.h>

#include "AnimationFixtures.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ClipSampler.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

using namespace AnimationTest;

namespace {

// Only the parameter that matches the handler's argument type reaches it, so each case fills in
// just the one it needs.
AnimationEvent Event(float time, std::string name, int i = 0, float f = 0.0f, std::string s = {}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(name);
    e.intParameter = i;
    e.floatParameter = f;
    e.stringParameter = std::move(s);
    return e;
}

// Plain pointers that own nothing: once the object is destroyed none of them may be used.
struct Single {
    GameObject* go;
    EventRecorder* recorder;
    Animator* animator;
};

// Builds a controller with one layer and one state, "S", which is therefore where playback starts.
// The object's name "Screen" appears in the warning text checked further down.
Single MakeSingle(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states.push_back(State("S", std::move(clip)));
    c->layers.push_back(layer);
    GameObject* go = GameObject::Create("Screen");
    auto* recorder = go->AddComponent<EventRecorder>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    return {go, recorder, animator};
}

}  // namespace

TEST(AnimationEvent, LargeStepOverAnEventCallsItOnceWithItsArgument) {
    struct Case {
        AnimationEvent event;
        std::string expected;
    };
    const Case cases[] = {
        {Event(0.4f, "Int", 42), "42"},
        {Event(0.4f, "Float", 0, 2.5f), std::to_string(2.5f)},
        {Event(0.4f, "String", 0, 0.0f, "UIButtonPress"), "UIButtonPress"},
        {Event(0.4f, "Enum", 7), "Click"},
        {Event(0.4f, "Ping"), ""},
    };
    for (const Case& c : cases) {
        // A fresh application for each case keeps objects and clocks from carrying over.
        Application app;
        Time::SetMaximumDeltaTime(1.0f);  // let one frame take the whole jump
        auto clip = EmptyClip("Clip", 1.0f);
        clip->AddEvent(c.event);
        Single s = MakeSingle(clip);
        app.RunFrames(1, 0.1);
        // At 0.1 s the event at 0.4 s has not been reached.
        EXPECT_TRUE(s.recorder->calls.empty());
        app.RunFrames(1, 0.9);  // one frame jumps from 0.1 s past 0.4 s to the end
        // The clip has ended and does not loop, so these frames must not fire the event a second
        // time.
        app.RunFrames(5, 0.1);
        ASSERT_EQ(s.recorder->calls.size(), 1u) << c.event.functionName;
        EXPECT_EQ(s.recorder->calls[0].name, c.event.functionName);
        EXPECT_EQ(s.recorder->calls[0].argument, c.expected);
    }
}

TEST(AnimationEvent, ManualUpdateOverManyEventsFiresEachOnceInOrder) {
    Application app;
    auto clip = EmptyClip("Clip", 2.0f);
    clip->AddEvent(Event(1.5f, "Int", 3));
    clip->AddEvent(Event(0.0f, "Int", 1));  // at the very start
    // Added out of time order on purpose: the arguments 1 to 4 follow the times, and so must the
    // calls.
    clip->AddEvent(Event(0.5f, "Int", 2));
    clip->AddEvent(Event(2.0f, "Int", 4));  // at the very end
    Single s = MakeSingle(clip);
    s.animator->Update(0.0f);  // writing the pose passes no time
    EXPECT_TRUE(s.recorder->calls.empty());
    // One step far past the end covers all four events, including those exactly at 0 and at the
    // clip's length.
    s.animator->Update(1000.0f);
    // Time already stands past the end, so this step must add nothing.
    s.animator->Update(1.0f);
    ASSERT_EQ(s.recorder->calls.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.recorder->calls[i].argument, std::to_string(i + 1));
}

TEST(AnimationEvent, LoopingClipFiresOncePerLoop) {
    Application app;
    auto clip = EmptyClip("Loop", 1.0f, true);
    clip->AddEvent(Event(0.0f, "Ping"));
    clip->AddEvent(Event(0.5f, "Int", 5));
    Single s = MakeSingle(clip);
    app.RunFrames(25, 0.1);  // 2.5 s: starts at 0, 1, 2 and halves at 0.5, 1.5, 2.5
    EXPECT_EQ(s.recorder->Count("Ping"), 3);
    EXPECT_EQ(s.recorder->Count("Int"), 3);
    s.animator->Update(100000.0f);  // a huge jump fires a bounded number of loops
    // The bound is the three calls already counted, the cap on loops in one step, and one more
    // clip start.
    EXPECT_LE(s.recorder->Count("Ping"), 3 + ClipSampler::MaxLoopsPerAdvance + 1);
}

TEST(AnimationEvent, ReplayedStateFiresItsEventsAgainAndScrubbingFiresNone) {
    Application app;
    auto clip = EmptyClip("Clip", 1.0f);
    clip->AddEvent(Event(0.5f, "Ping"));
    Single s = MakeSingle(clip);
    s.animator->Update(0.6f);
    // The explicit time 0 rewinds the state, so the next 0.6 s passes the event at 0.5 s again.
    s.animator->Play("S", 0, 0.0f);
    s.animator->Update(0.6f);
    EXPECT_EQ(s.recorder->Count("Ping"), 2);
    // Jumping the time by Play passes nothing.
    s.animator->SetSpeed(0.0f);
    s.animator->Play("S", 0, 0.2f);
    s.animator->Update(0.1f);
    // The position goes from 0.2 to 0.9 across the event at 0.5. With speed 0 the updates move no
    // time, so the count stays at 2.
    s.animator->Play("S", 0, 0.9f);
    s.animator->Update(0.1f);
    EXPECT_EQ(s.recorder->Count("Ping"), 2);
}

TEST(AnimationEvent, MissingReceiverWarnsAndThrowingHandlerIsLogged) {
    Application app;
    auto clip = EmptyClip("Clip", 1.0f);
    clip->AddEvent(Event(0.1f, "Nobody"));
    clip->AddEvent(Event(0.2f, "Throws"));
    clip->AddEvent(Event(0.3f, "Ping"));
    Single s = MakeSingle(clip);
    // Added on top of the handlers the recorder registers for itself. The event named "Nobody" is
    // left without one.
    s.recorder->RegisterAnimationEvent("Throws", [] { throw std::runtime_error("bad handler"); });
    Engine::ScopedLogCapture log;
    // A single step covers all three events, so the failures come before "Ping" within the same
    // pass.
    s.animator->Update(1.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_NE(log.Text().find("'Nobody' has no receiver on 'Screen'"), std::string::npos);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(s.recorder->Count("Ping"), 1);  // later events still run
}

TEST(AnimationEvent, HandlerThatDestroysTheObjectEndsTheEvents) {
    Application app;
    auto clip = EmptyClip("Clip", 1.0f);
    clip->AddEvent(Event(0.1f, "Die"));
    clip->AddEvent(Event(0.2f, "Ping"));
    Single s = MakeSingle(clip);
    // A Ref tests false once its object is destroyed, while the plain pointer in the struct would
    // dangle.
    Ref<EventRecorder> recorder(s.recorder);
    s.recorder->RegisterAnimationEvent("Die", [go = s.go] { Object::DestroyImmediate(go); });
    // One frame spans both events, so the object dies while "Ping" is still due in the same step.
    app.RunFrames(1, 0.5);
    EXPECT_FALSE(recorder);
    app.RunFrames(2, 0.5);  // nothing left to advance
}

TEST(LegacyAnimation, PlaySampleStopOfTheDefaultClip) {
    Application app;
    GameObject* title = GameObject::Create("Title");
    Transform* logo = GameObject::Create("Logo", title->transform())->transform();
    auto* recorder = title->AddComponent<EventRecorder>();
    auto* animation = title->AddComponent<Animation>();
    // The clip's path names the child "Logo", so the parent stays put and only the child moves.
    auto clip = MoveClip("TitleIn", "Logo", 10.0f, 20.0f, 1.0f);
    clip->AddEvent(Event(1.0f, "Ping"));
    animation->SetClip(clip);

    // Posed on the first frame without moving.
    animation->Play();
    animation->Sample();
    animation->Stop();
    EXPECT_NEAR(logo->localPosition().x, 10.0f, 1e-5f);
    app.RunFrames(3, 0.1);
    EXPECT_NEAR(logo->localPosition().x, 10.0f, 1e-5f);
    EXPECT_FALSE(animation->isPlaying());

    animation->Play();
    app.RunFrames(5, 0.1);
    EXPECT_TRUE(animation->isPlaying());
    // Five frames from the start reach 0.5 s, halfway from 10 to 20.
    EXPECT_NEAR(logo->localPosition().x, 15.0f, 1e-4f);
    // Six more frames reach 1.1 s, past the end: the player stops, the last pose stays, and the
    // event at exactly 1 s has fired once.
    app.RunFrames(6, 0.1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(logo->localPosition().x, 20.0f, 1e-5f);
    EXPECT_EQ(recorder->Count("Ping"), 1);
}

TEST(LegacyAnimation, NamedClipsAndUnknownNames) {
    Application app;
    GameObject* label = GameObject::Create("Label");
    auto* animation = label->AddComponent<Animation>();
    // AddClip files a clip under a name but does not make it the default.
    animation->AddClip(MoveClip("A", "", 0.0f, 1.0f), "Single");
    animation->AddClip(MoveClip("B", "", 5.0f, 6.0f), "Double");
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(animation->Play());  // no default clip
    EXPECT_FALSE(animation->Play("Triple"));
    // One warning for the absent default clip and one for the unknown name.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(animation->Play("Double"));
    EXPECT_TRUE(animation->IsPlaying("Double"));
    app.RunFrames(1, 0.25);
    // The empty path targets the label itself: 5 + 0.25 * (6 - 5) = 5.25.
    EXPECT_NEAR(label->transform()->localPosition().x, 5.25f, 1e-5f);
    label->SetActive(false);
    // Deactivating the object ends playback.
    EXPECT_FALSE(animation->isPlaying());
}
