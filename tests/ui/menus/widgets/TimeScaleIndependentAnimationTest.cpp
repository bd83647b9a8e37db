// The unscaled animation player with the game's time scale at 0: it poses
// the object, sends each clip event once as it is crossed (never one at 0,
// the one at the very end in the last frame) and calls back at the end; a
// looping state starts over and drops its callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "ui/menus/widgets/TimeScaleIndependentAnimation.h"

namespace {

using Vitrel::UI::TimeScaleIndependentAnimation;

// Writes each event it hears with the unscaled time it heard it.
class Listener final : public Engine::Cloneable<Listener>, public Engine::AnimationTarget {
public:
    void Awake() override {
        for (const char* name : {"AtStart", "Middle", "AtEnd"})
            RegisterAnimationEvent(name, [this, name] { heard.push_back(name); });
    }
    std::vector<std::string> heard;
};

class UnscaledAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetTimeScale(0.0f);
        Engine::GameObject* go = Engine::GameObject::Create("Popup");
        listener = go->AddComponent<Listener>();
        animation = go->AddComponent<Engine::Animation>();
        auto clip = std::make_shared<Engine::AnimationClip>("Show");
        clip->SetLength(0.5f);
        clip->SetCurve("", "Transform", "localScale.x", Engine::AnimationCurve::Linear(0, 0, 0.5f, 1));
        std::vector<Engine::AnimationEvent> events;
        for (auto [at, name] : {std::pair{0.0f, "AtStart"}, {0.25f, "Middle"}, {0.5f, "AtEnd"}}) {
            Engine::AnimationEvent e;
            e.time = at;
            e.functionName = name;
            events.push_back(e);
        }
        clip->SetEvents(events);
        animation->AddClip(clip, "Show");
        player = go->AddComponent<TimeScaleIndependentAnimation>();
        player->m_animation = animation;
    }
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }
    // Frames of 1/8 s of real time each.
    void Frames(int n) { app.RunFrames(n, 0.125); }

    Engine::Application app;
    Listener* listener = nullptr;
    Engine::Animation* animation = nullptr;
    TimeScaleIndependentAnimation* player = nullptr;
};

TEST_F(UnscaledAnimation, EventsFireOnceWhenCrossedAndTheCallbackComesAtTheEnd) {
    int done = 0;
    player->Play("Show", [&] { ++done; });
    EXPECT_TRUE(player->IsPlaying());
    Frames(1);  // 0.125 s
    EXPECT_TRUE(listener->heard.empty());  // the event at 0 is never sent
    EXPECT_NEAR(player->transform()->localScale().x, 0.25f, 1e-4f);
    Frames(1);  // 0.25 s: an event exactly at the frame's time is sent
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Middle"});
    Frames(2);  // 0.5 s: the end
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Middle", "AtEnd"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(player->transform()->localScale().x, 1.0f, 1e-4f);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(UnscaledAnimation, ALoopingStateStartsOverAndNeverCallsBack) {
    animation->GetState("Show")->SetWrapMode(Engine::WrapMode::Loop);
    int done = 0;
    player->Play("Show", [&] { ++done; });
    Frames(9);  // two loops and a frame
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Middle", "AtEnd", "Middle", "AtEnd"}));
}

TEST_F(UnscaledAnimation, AStateItDoesNotHaveIsReportedAndNothingPlays) {
    int done = 0;
    player->Play("Missing", [&] { ++done; });
    EXPECT_FALSE(player->IsPlaying());
    Frames(10);
    EXPECT_EQ(done, 0);
}

}  // namespace
