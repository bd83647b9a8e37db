/*
 * Builds the game-flow objects on top of the navigation set-up and hands them to the shared
 * context, where the actions find them. SetUp creates them in order of dependency, and TearDown
 * takes them apart from the users down to what they use. Derived fixtures add their own action
 * files through WriteActions, then run the actions and read the results from the session, the
 * clock, the input manager, the screen stack and the sound log. Sounds reach that log through the
 * provider asset, not through the audio controller set on the context.
 */
#pragma once
// The navigation fixture with what the game-flow actions drive: the real
// play session (no gameplay resources here, so a start is kept pending and
// its parameters show what was asked), time controller, input manager and
// audio controller, the global dimmer, and a sound log behind the actions'
// audio provider. The stack knows the play, pause, popup and countdown ids.
#include <memory>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/levels/GameplayProgression.h"
#include "shell/audio/AudioContentTypes.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "gameplay/session/GameplaySessionController.h"
#include "input/InputManager.h"
#include "input/UIContentDataHolder.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/IAudioController.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/framework/GlobalDarkenator.h"

namespace Vitrel::UI::Test {

// The sounds the actions play and stop, in order, as "play 127" or "stop 190".
struct SoundLog final : Audio::IAudioController {
    bool Inited() const override { return true; }
    void StopAllSounds(Audio::AudioType) override {}
    void StopAllLoopingSounds() override {}
    void StopMusic(Audio::AudioPriority, std::function<void()>) override {}
    // Adds " loop" for a looping sound and " pitch" for a pitch other than 1, so Play(150, true,
    // 1.0f) is logged as "play 150 loop". It returns null, so a caller gets no speaker to work
    // with.
    std::shared_ptr<Audio::AudioSpeaker> Play(Audio::AudioId id, bool loop, float pitch) override {
        lines.push_back("play " + std::to_string(static_cast<int>(id)) + (loop ? " loop" : "") +
                        (pitch == 1.0f ? "" : " pitch"));
        return nullptr;
    }
    std::shared_ptr<Audio::AudioSpeaker> PlayEvent(Audio::AudioEventId, bool, float) override { return nullptr; }
    void PlayOnInit(Audio::AudioId, bool) override {}
    // The float argument is left out of the line, so tests cannot tell two stops of one sound
    // apart by it.
    void Stop(Audio::AudioId id, float) override { lines.push_back("stop " + std::to_string(static_cast<int>(id))); }
    void StopEvent(Audio::AudioEventId, float) override {}
    void PauseAll() override {}
    void UnPauseAll() override {}
    void ApplyLowpassToMusic(float) override {}
    // Turning the lowpass on, pausing and event sounds leave no line, so an empty log says nothing
    // about those calls.
    void TurnOffLowpassOnMusic(float) override { lines.push_back("lowpass off"); }
    void UpdateAudioVolumeBySavedSettings() override {}
    std::vector<std::string> lines;
};

class GameFlow : public Navigation {
protected:
    void SetUp() override {
        // Content types are registered before the base set-up, so that the JSON written for a test
        // can name them when it is loaded.
        Audio::RegisterContentTypes();
        Gameplay::RegisterDataContentTypes();
        Navigation::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone. Without this check
        // the code below would go on with members that may not have been set.
        if (HasFatalFailure()) return;
        // The clock comes first because the input manager takes a reference to it, and the session
        // is built later from pointers to both.
        time = std::make_unique<Gameplay::TimeControllerTimeScale>(*hub);
        input = std::make_unique<Input::InputManager>(*hub, *time, nullptr);
        audio = Engine::GameObject::Create("Audio")->AddComponent<Audio::AudioController>();
        context->SetTimeController(time.get());
        context->SetInputManager(input.get());
        context->SetRumbleController(&rumble);
        context->SetAudioController(audio);
        session = std::make_unique<Gameplay::GameplaySessionController>(hub, input.get(), time.get(), nullptr,
                                                                        &progression, nullptr, audio, nullptr, &rumble);
        context->SetGameplaySessionController(session.get());
        provider = Engine::Resources::Load<Audio::AudioControllerProvider>("Audio/Provider");
        ASSERT_NE(provider, nullptr) << log.Text();
        // Points the provider at the log instead of the real controller, so what actions play
        // through it can be compared line by line.
        provider->SetController(&sounds);
        darkenator = Engine::GameObject::Create("Darkenator")->AddComponent<GlobalDarkenator>();
    }
    void TearDown() override {
        // The holder is a singleton that outlives the test. A test that ends while paused would
        // otherwise pass its flag on to the next one.
        Input::UIContentDataHolder::GetInstance().IsPaused = false;
        // The provider holds a bare pointer to a member of this fixture, so it is cleared before
        // the fixture goes. The check covers a SetUp that stopped before the provider was loaded.
        if (provider) provider->SetController(nullptr);
        provider.reset();
        // The action assets go first: one still listening lets go of the
        // menu inputs while they exist.
        Engine::Resources::UnloadAll();
        // Reverse of the order of creation: the session points to the input manager and the clock,
        // and the input manager refers to the clock.
        session.reset();
        input.reset();
        time.reset();
        Navigation::TearDown();
    }
    void WriteMore() override {
        Navigation::WriteMore();
        for (const char* name : {"Gameplay", "Pause", "InGamePopup", "Countdown"})
            content.Write(std::string("Screens/") + name + ".json", ScreenTemplate(name));
        // Keys and values pair up by position, so the sixth key, Pause, opens Screens/Pause.
        // LockUnlockInfo shares the Popup screen. A new id needs an entry at the same place in
        // both lists.
        content.Write("UI/Data/UIData.json", R"({"$type": "Vitrel.UI.Data.UIData",
            "_uiPrefabs": {"keys": ["Start", "MainMenu", "Popup", "PopupDarkBackground", "GameplayMain", "Pause",
                                    "LockUnlockInfo", "UnpauseCountdown"],
                           "values": [{"$ref": "Screens/Title"}, {"$ref": "Screens/Menu"}, {"$ref": "Screens/Popup"},
                                      {"$ref": "Screens/InGamePopup"}, {"$ref": "Screens/Gameplay"},
                                      {"$ref": "Screens/Pause"}, {"$ref": "Screens/Popup"},
                                      {"$ref": "Screens/Countdown"}]}})");
        content.Write("Audio/Provider.json", R"({"$type": "Vitrel.Audio.AudioControllerProvider"})");
        // The pause view is an overlay, unlike the other two, which are non-modal.
        for (const char* name : {"Gameplay", "Pause", "Countdown"})
            content.Write(std::string("Views/") + name + ".json", View(std::string(name) == "Pause" ? "Overlay" : "NonModal"));
    }

    // Pushes screens by id, each with a plain view.
    void Open(std::initializer_list<VitrelUIId> ids) {
        // Pushed in the order given, so the last id ends up on top.
        for (VitrelUIId id : ids) manager->Push(UIIdConverter::ToId(id), menu);
    }
    bool DimmerShown() const { return darkenator->gameObject()->activeSelf(); }
    // Passing an earlier log size as the start offset limits the search to what was logged since.
    bool Logged(const std::string& text, size_t from = 0) const { return log.Text().find(text, from) != std::string::npos; }

    std::unique_ptr<Gameplay::TimeControllerTimeScale> time;
    std::unique_ptr<Input::InputManager> input;
    NullNativeInputController rumble;
    // Not owned here: the component belongs to the game object created in SetUp.
    Audio::AudioController* audio = nullptr;
    Gameplay::GameplayProgression progression;
    std::unique_ptr<Gameplay::GameplaySessionController> session;
    std::shared_ptr<Audio::AudioControllerProvider> provider;
    SoundLog sounds;
    GlobalDarkenator* darkenator = nullptr;
};

}  // namespace Vitrel::UI::Test
