// Sounds authored as events on clips reach the audio controller, and the
// output, through the bridge on the animated object.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AudioRig.h"
#include "DiskOutput.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "shell/audio/AnimatorSoundBridge.h"

using namespace AudioRigTest;

namespace {

struct Cue {
    float at;
    const char* function;
    int id;
};

std::shared_ptr<Engine::AnimationClip> ClipWithCues(const std::vector<Cue>& cues, float length = 1.0f) {
    auto clip = std::make_shared<Engine::AnimationClip>("BatLaunch");
    clip->SetLength(length);
    for (const Cue& c : cues) {
        Engine::AnimationEvent e;
        e.time = c.at;
        e.functionName = c.function;
        e.intParameter = c.id;
        clip->AddEvent(e);
    }
    return clip;
}

std::shared_ptr<Engine::AnimatorController> OneStateController(std::shared_ptr<Engine::AnimationClip> clip) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer layer;
    layer.name = "Bat";
    Engine::AnimatorState state;
    state.name = "Launch";
    state.motion = std::move(clip);
    layer.states.push_back(state);
    controller->layers.push_back(layer);
    return controller;
}

// Hands the controller to every bridge for one test and takes it back.
struct BridgeServices {
    explicit BridgeServices(IAudioController* controller) { AnimatorSoundBridge::SetServices(controller); }
    ~BridgeServices() { AnimatorSoundBridge::SetServices(nullptr); }
};

constexpr int kLaunch = static_cast<int>(AudioId::IngameBallLaunch);
constexpr int kMove = static_cast<int>(AudioEventId::UIButtonMove);

}  // namespace

TEST(AnimatorSoundBridge, AnEventOnAClipPlaysItsSoundInTheOutput) {
    // Real time passes in the disk driver; a loaded machine only makes the
    // waits longer, never the checks tighter.
    const auto timeout = std::chrono::seconds(60);
    DiskOutput disk;
    auto rig = std::make_unique<Rig>(Engine::AudioEngineOptions{.sampleRate = 48000});
    ASSERT_TRUE(rig->audio.hasDevice());
    // Long enough to outlast any stall between the event and the read-back.
    rig->Add(AudioId::IngameBallLaunch, AudioType::Sound, Tone("launch", 4.0f, 3000.0f));
    rig->Start();
    BridgeServices services(rig->controller);
    ASSERT_TRUE(rig->audio.WaitForRenderedFrames(4096, timeout));  // some silence to compare with

    Engine::GameObject* bat = Engine::GameObject::Create("Bat");
    bat->AddComponent<AnimatorSoundBridge>();
    auto* animation = bat->AddComponent<Engine::Animation>();
    animation->SetClip(ClipWithCues({{0.1f, "PlayAudioID", kLaunch}}));
    animation->Play();
    rig->Frames(3);  // 60 ms: the event is still ahead
    ASSERT_EQ(rig->sound->BusyCount(), 0);
    uint64_t before = rig->audio.renderedFrames();
    rig->Frames(3);
    ASSERT_EQ(rig->sound->BusyCount(), 1);
    uint64_t fired = rig->audio.renderedFrames();
    ASSERT_TRUE(rig->audio.WaitForRenderedFrames(fired + 32768, timeout));
    rig.reset();  // closes the output file

    // The sound was handed to the mixer between `before` and `fired`; the
    // mixer may be several buffers ahead of the count on a loaded machine
    // (7,500 frames have been seen), so the window starts well past that.
    EXPECT_NEAR(Amplitude(disk.file, fired + 16384, fired + 24576, 3000.0), 0.3, 0.05);
    EXPECT_LT(Amplitude(disk.file, before - 2048, before, 3000.0), 0.01);
}

TEST(AnimatorSoundBridge, EachEventPlaysOrStopsThroughTheController) {
    struct Case {
        const char* name;
        std::vector<Cue> cues;
        int busyAt100ms;
        int busyAt1500ms;
    };
    const Case cases[] = {
        {"a sound by id plays once", {{0.0f, "PlayAudioID", kLaunch}}, 1, 0},
        {"an event plays once", {{0.0f, "PlayAudioEvent", kMove}}, 1, 0},
        {"a looping event goes on", {{0.0f, "PlayAudioEventWithLoop", kMove}}, 1, 1},
        {"a looping event is stopped",
         {{0.0f, "PlayAudioEventWithLoop", kMove}, {0.5f, "StopLoopingAudioEvent", kMove}},
         1,
         0},
        {"an id not in the library plays nothing", {{0.0f, "PlayAudioID", 999999}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Add(AudioId::IngameBallLaunch, AudioType::Sound, Tone("launch", 0.3f));
        rig.Add(AudioId::UIButtonMove01, AudioType::Sound, Tone("move", 0.3f));
        rig.library->SetAudioEvent(AudioEventId::UIButtonMove, AudioEvent({AudioId::UIButtonMove01}));
        rig.Start();
        BridgeServices services(rig.controller);

        Engine::GameObject* bat = Engine::GameObject::Create("Bat");
        bat->AddComponent<AnimatorSoundBridge>();
        bat->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(OneStateController(ClipWithCues(c.cues)));
        Engine::ScopedLogCapture log;
        rig.Frames(5);
        EXPECT_EQ(rig.sound->BusyCount(), c.busyAt100ms);
        rig.Frames(70);
        EXPECT_EQ(rig.sound->BusyCount(), c.busyAt1500ms);
        EXPECT_EQ(log.Text().find("has no receiver"), std::string::npos) << log.Text();
    }
}

TEST(AnimatorSoundBridge, PlaysOnlyWhileEnabledAndACopyPlaysThroughItsOwn) {
    Rig rig;
    rig.Add(AudioId::IngameBallLaunch, AudioType::Sound, Tone("launch", 0.3f));
    rig.Start();
    auto clip = ClipWithCues({{0.0f, "PlayAudioID", kLaunch}});

    Engine::GameObject* bat = Engine::GameObject::Create("Bat");
    auto* bridge = bat->AddComponent<AnimatorSoundBridge>();
    auto* animator = bat->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(OneStateController(clip));
    rig.Frames(1);  // the controller has not been handed over yet
    EXPECT_EQ(rig.sound->BusyCount(), 0);

    BridgeServices services(rig.controller);
    bridge->SetEnabled(false);
    animator->Play("Bat.Launch", 0, 0.0f);
    rig.Frames(1);
    EXPECT_EQ(rig.sound->BusyCount(), 0);

    // The copy registers its own handlers, which call through the copy's
    // bridge: disabling the original leaves the copy audible.
    bridge->SetEnabled(true);
    Engine::GameObject* copy = Engine::Object::Instantiate(*bat);
    bridge->SetEnabled(false);
    copy->GetComponent<Engine::Animator>()->Play("Bat.Launch", 0, 0.0f);
    rig.Frames(1);
    EXPECT_EQ(rig.sound->BusyCount(), 1);
}
