// The legacy player's per-clip states: time control, wrap modes, speed,
// weight, enabling, rewinding and sampling.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixtures.h"
#include "engine/animation/Animation.h"
#include "engine/runtime/Debug.h"

using namespace AnimationTest;

namespace {

struct Player {
    GameObject* go;
    Animation* animation;
    float x() const { return go->transform()->localPosition().x; }
};

// "Slide" moves the object itself along x from 0 to 10 over 1 s.
Player MakePlayer() {
    GameObject* go = GameObject::Create("Label");
    auto* animation = go->AddComponent<Animation>();
    animation->SetClip(MoveClip("Slide", "", 0.0f, 10.0f, 1.0f));
    return {go, animation};
}

}  // namespace

TEST(AnimationState, WrapModesAtAndPastTheEnd) {
    struct Case {
        WrapMode mode;
        float seconds;      // played in frames of 0.25 s
        float x;            // pose written last
        bool playing;
    };
    const Case cases[] = {
        {WrapMode::Once, 0.75f, 7.5f, true},        {WrapMode::Once, 1.25f, 10.0f, false},
        {WrapMode::Loop, 1.25f, 2.5f, true},        {WrapMode::PingPong, 1.25f, 7.5f, true},
        {WrapMode::PingPong, 2.25f, 2.5f, true},    {WrapMode::ClampForever, 2.0f, 10.0f, true},
        {WrapMode::Default, 1.25f, 10.0f, false},  // the clip does not loop: once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.seconds);
        Application app;
        Player p = MakePlayer();
        p.animation->GetState("Slide")->SetWrapMode(c.mode);
        ASSERT_TRUE(p.animation->Play("Slide"));
        app.RunFrames(static_cast<int>(std::lround(c.seconds / 0.25f)), 0.25);
        EXPECT_NEAR(p.x(), c.x, 1e-4f);
        EXPECT_EQ(p.animation->IsPlaying("Slide"), c.playing);
    }
}

TEST(AnimationState, TimeSpeedAndWeightCanBeSet) {
    Application app;
    Player p = MakePlayer();
    AnimationState* s = (*p.animation)["Slide"];
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->length(), 1.0f);
    p.animation->Play("Slide");
    s->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    s->SetSpeed(2.0f);
    app.RunFrames(1, 0.1);
    EXPECT_NEAR(p.x(), 7.0f, 1e-4f);
    EXPECT_NEAR(s->normalizedTime(), 0.7f, 1e-4f);

    // Half weight blends halfway from what is there.
    s->SetSpeed(0.0f);
    s->SetWeight(0.5f);
    p.go->transform()->SetLocalPosition({20.0f, 0.0f, 0.0f});
    p.animation->Sample();
    EXPECT_NEAR(p.x(), 13.5f, 1e-4f);

    // Bad numbers are ignored; weight is clamped.
    s->SetTime(NAN);
    s->SetSpeed(INFINITY);
    s->SetWeight(3.0f);
    EXPECT_NEAR(s->time(), 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(s->speed(), 0.0f);
    EXPECT_FLOAT_EQ(s->weight(), 1.0f);
}

TEST(AnimationState, JumpToTheEndAndSampleThenRewind) {
    Application app;
    Player p = MakePlayer();
    auto* recorder = p.go->AddComponent<EventRecorder>();
    auto clip = p.animation->clip();
    AnimationEvent ping;
    ping.time = 0.5f;
    ping.functionName = "Ping";
    clip->AddEvent(ping);

    p.animation->Play("Slide");
    AnimationState* s = p.animation->GetState("Slide");
    s->SetNormalizedTime(1.0f);
    p.animation->Sample();  // no frame needed: the end pose shows now
    EXPECT_NEAR(p.x(), 10.0f, 1e-4f);
    EXPECT_EQ(recorder->Count("Ping"), 0);  // sampling passes no events

    p.animation->Rewind("Slide");
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(p.animation->IsPlaying("Slide"));
    app.RunFrames(3, 0.25);
    EXPECT_NEAR(p.x(), 7.5f, 1e-4f);
    EXPECT_EQ(recorder->Count("Ping"), 1);

    // Disabling the state stops it where it is; enabling plays on from there.
    s->SetEnabled(false);
    EXPECT_FALSE(p.animation->isPlaying());
    app.RunFrames(1, 0.25);
    EXPECT_NEAR(p.x(), 7.5f, 1e-4f);
    s->SetEnabled(true);
    app.RunFrames(1, 0.1);
    EXPECT_NEAR(p.x(), 8.5f, 1e-4f);
}

TEST(AnimationState, PlayStopsTheOthersAndIsPlayingTakesEitherName) {
    Application app;
    Player p = MakePlayer();
    p.animation->AddClip(MoveClip("ScoreInClip", "", 100.0f, 200.0f, 1.0f), "ScoreIn");
    p.animation->Play("Slide");
    p.animation->Play("ScoreIn");
    EXPECT_FALSE(p.animation->IsPlaying("Slide"));
    EXPECT_TRUE(p.animation->IsPlaying("ScoreIn"));
    EXPECT_TRUE(p.animation->IsPlaying("ScoreInClip"));
    EXPECT_FALSE(p.animation->IsPlaying("Missing"));
    EXPECT_EQ(p.animation->GetState("Missing"), nullptr);
    app.RunFrames(1, 0.25);
    EXPECT_NEAR(p.x(), 125.0f, 1e-4f);
    p.animation->Stop("ScoreIn");
    EXPECT_FALSE(p.animation->isPlaying());

    // A copy keeps the states' settings but plays nothing.
    p.animation->GetState("ScoreIn")->SetSpeed(3.0f);
    p.animation->Play("ScoreIn");
    GameObject* copy = Object::Instantiate(*p.go);
    auto* copied = copy->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_FLOAT_EQ(copied->GetState("ScoreIn")->speed(), 3.0f);
    EXPECT_EQ(copied->stateCount(), 2);
}
