/*
 * Gives the title tests a scene whose collaborators are simple recorders. The UI context is built
 * over a menu input and a sound recorder that the fixture holds, and the actions in the content
 * append to one shared journal. Warnings, funnel steps and started sounds land in lists of their
 * own, so a test advances the simulated clock and then compares those lists. The log handler and
 * the funnel sender are process-wide hooks: SetUp installs them and TearDown takes them out, so a
 * derived fixture has to call both.
 */
#pragma once
// The title screens built in code over the game's localisation, on a
// simulated frame clock: a player's menu input, a sound recorder behind the
// audio controller, the funnel steps sent, and content whose lists write
// their names to a journal.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"
#include "app/GameContent.h"
#include "core/ConfigManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LocalisationManifest.h"
#include "shell/audio/IAudioController.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/IUIInput.h"
#include "shell/startup/Services.h"
#include "support/ScreenCapture.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "ui/screens/data/StartScreenData.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/generic/UIInput.h"

namespace TitleTest {

using Engine::GameObject;
using Strings = std::vector<std::string>;

// Keeps a raw pointer to a list it does not own, so that list must outlive the action. In
// TitleScene the journal is declared before the content that holds the actions, and members are
// destroyed in reverse order.
struct Journal : Vitrel::UI::Actions::AbstractUIAction {
    Journal(Strings& j, std::string n) : journal(&j), name(std::move(n)) {}
    bool Do(const std::shared_ptr<Vitrel::UI::Data::IUIItemData>&) override {
        // Running the action twice leaves two equal entries, so a comparison of the journal also
        // catches an action that fires too often.
        journal->push_back(name);
        return true;
    }
    Strings* journal;
    std::string name;
};

// Every sound and music the screens start, in order.
struct SoundRecorder final : Vitrel::Audio::IAudioController {
    using AudioId = Vitrel::Audio::AudioId;
    // One Play call with its arguments. The moment is read from the real-time clock rather than
    // Time::time, so the gap between two sounds does not depend on the game's time scale.
    struct Played {
        AudioId id;
        bool loop;
        float pitch;
        double realtime;
    };
    // Ready from the first call, so code that asks before playing is not held back.
    bool Inited() const override { return true; }
    void StopAllSounds(Vitrel::Audio::AudioType) override {}
    void StopAllLoopingSounds() override {}
    // The callback is dropped without being called, so nothing that waits for the music to stop
    // goes on in these tests.
    void StopMusic(Vitrel::Audio::AudioPriority, std::function<void()>) override {}
    std::shared_ptr<Vitrel::Audio::AudioSpeaker> Play(AudioId id, bool loop, float pitch) override {
        played.push_back({id, loop, pitch, Engine::Time::realtimeSinceStartupAsDouble()});
        // No speaker comes back, so the entry in `played` is the only trace of the sound.
        return nullptr;
    }
    std::shared_ptr<Vitrel::Audio::AudioSpeaker> PlayEvent(Vitrel::Audio::AudioEventId id, bool, float) override {
        // Only the id is kept: two calls that differ just in their flag or float look the same
        // here.
        events.push_back(id);
        return nullptr;
    }
    void PlayOnInit(AudioId, bool) override {}
    void Stop(AudioId, float) override {}
    void StopEvent(Vitrel::Audio::AudioEventId, float) override {}
    void PauseAll() override {}
    void UnPauseAll() override {}
    void ApplyLowpassToMusic(float) override {}
    void TurnOffLowpassOnMusic(float) override {}
    void UpdateAudioVolumeBySavedSettings() override {}
    std::vector<Played> played;
    // The audio events (UI sounds), in order.
    std::vector<Vitrel::Audio::AudioEventId> events;
};

// Player one's menu input with a stick the test holds.
struct StickInput final : Vitrel::IUIInput {
    // Stays true whatever SetIsActive is given, because that setter does nothing here.
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    Engine::Vector2 Direction() const override { return direction; }
    Vitrel::IInputVariant* ActiveInputVariant() const override { return nullptr; }
    Vitrel::ActiveInputType LastActiveInputType() override { return Vitrel::ActiveInputType::Controller; }
    Engine::Vector2 direction;
};

// Hands out `one` as the first player's menu input, and null for the second player and for both
// gameplay inputs. The pointer is borrowed and starts as null; TitleScene sets it to its UIInput
// component, and a test can point it at a StickInput instead.
struct Inputs : Vitrel::IInputProvider {
    Vitrel::IUIInput* one = nullptr;
    Vitrel::IUIInput* UIInput1() override { return one; }
    Vitrel::IUIInput* UIInput2() override { return nullptr; }
    Vitrel::IGameplayInput* GameplayP1() override { return nullptr; }
    Vitrel::IGameplayInput* GameplayP2() override { return nullptr; }
};

struct Content : Vitrel::UI::Data::Content::StartScreenData {};

// A clip of `seconds` that moves nothing but its object's x position.
inline std::shared_ptr<Engine::AnimationClip> MoveClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(seconds);
    // The curve runs from 0 at time 0 to 100 at `seconds`, so x shows how far the clip has played:
    // 0.5 s into a 2 s clip it is 25. The empty path addresses the animated object itself.
    clip->SetCurve("", "RectTransform", "m_AnchoredPosition.x", Engine::AnimationCurve::Linear(0, 0, seconds, 100));
    return clip;
}

// The loop on layer 0, the start and away states on layer 1, their
// background variants on layer 2, as the logo's authored controller.
inline std::shared_ptr<Engine::AnimatorController> LogoController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto state = [](std::string name, float seconds, bool loop = false) {
        // The clip has to be made before the name is moved into the state below, since a
        // moved-from string can no longer be relied on to name it.
        std::shared_ptr<Engine::AnimationClip> clip = MoveClip(name, seconds);
        clip->SetLooping(loop);
        Engine::AnimatorState s;
        s.name = std::move(name);
        s.motion = std::move(clip);
        return s;
    };
    // A state without a clip, so a layer resting in it animates nothing.
    auto idle = [] {
        Engine::AnimatorState s;
        s.name = "Idle";
        return s;
    };
    auto layer = [](std::string name, std::vector<Engine::AnimatorState> states) {
        Engine::AnimatorControllerLayer l;
        l.name = std::move(name);
        l.states = std::move(states);
        return l;
    };
    // Start lasts 1 s and Away 0.5 s on both of their layers, so each ends together with its
    // background variant, and the logo tests choose their waiting times from these lengths.
    // "Start.Start" is a state's whole name, dot included, whereas "MenuLoop.Loop" in the tests is
    // a layer name followed by a state name.
    controller->layers = {
        layer("MenuLoop", {state("Loop", 2.0f, true)}),
        layer("Logo", {idle(), state("Start.Start", 1.0f), state("Away.Away", 0.5f)}),
        layer("Background", {idle(), state("StartForBG.StartForBG", 1.0f),
                             state("AwayForBG.AwayForBG", 0.5f)})};
    return controller;
}

// Services and context hold the addresses of `sounds` and `provider`, so those two are declared
// first and outlive the fixture's own references to their users. Run rounds to whole frames: 0.5 s
// at the default step is 25 frames.
class TitleScene : public Vitrel::UI::Testing::TextBindingFixture {
protected:
    void SetUp() override {
        TextBindingFixture::SetUp();
        Engine::Debug::AddLogMessageHandler(logHandler);
        // The call returns the sender it replaces, which is kept for TearDown. The new sender
        // captures `this`, so it must not stay installed after the fixture is gone.
        previousSender = Vitrel::AnalyticsUtils::SetFunnelSender(
            [this](const Vitrel::FunnelEvent& e) { funnel.emplace_back(e.Progression, e.StepDetail); });
        input = GameObject::Create("Inputs")->AddComponent<Vitrel::UI::UIInput>();
        provider.one = input;
        services = std::make_shared<Vitrel::Services>();
        services->AudioController = &sounds;
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, nullptr, nullptr, services);
        content = std::make_shared<Content>();
        // One distinct name per list, so a journal of "init", "submit" shows both which lists ran
        // and in what order.
        content->OnInitActions = {Act("init")};
        content->SubmitActions = {Act("submit")};
        content->CancelActions = {Act("cancel")};
        content->PauseActions = {Act("pause")};
    }
    void TearDown() override {
        Vitrel::AnalyticsUtils::SetFunnelSender(previousSender);
        Engine::Debug::RemoveLogMessageHandler(logHandler);
        // The time scale is global and some tests pause with 0; restoring 1 keeps the next test's
        // game time moving.
        Engine::Time::SetTimeScale(1.0f);
        TextBindingFixture::TearDown();
    }

    // An offscreen screen of the given pixel size over a fresh application,
    // before the fixture's own set-up; CloseOffscreen undoes it after the
    // fixture's tear-down.
    void OpenOffscreen(int width, int height) {
        Vitrel::Tests::InstallUnicodeData();
        Engine::Screen::Reset();
        // Set ahead of Restart, so the new application starts with this size. The screen counts as
        // 160 DPI and the rectangle covers all of it.
        Engine::Screen::SetNativeFacts(width, height, 160.0f,
                                       {0, 0, static_cast<float>(width), static_cast<float>(height)});
        Restart();
        screen.emplace(width, height, &*app);
        // A failed assertion leaves only this function, so a caller needs ASSERT_NO_FATAL_FAILURE
        // to stop its own set-up as well.
        ASSERT_TRUE(screen->ready()) << screen->error();
    }
    void CloseOffscreen() {
        // The capture was built over the application, so it is released before the application
        // stops.
        screen.reset();
        Stop();
    }

    // The game's registrations, its shipped English table and the main UI
    // canvas's layout (1280 x 720), as start-up gives them to the screens.
    void UseShippedContent() {
        RegisterGameContent();
        // These singletons may have been made before the registrations above, so they are dropped
        // rather than carried over into the shipped content.
        Corvane::Core::ConfigManager::s_instance.reset();
        Corvane::UI::GlobalFontList::ResetInstance();
        Corvane::UI::MasterColourList::ResetInstance();
        auto base = Corvane::Localisation::LocalisationBaseManifest::LoadResource();
        ASSERT_NE(base, nullptr);
        // The load is asynchronous; it is run to its end here so that screens made afterwards find
        // their texts.
        RunUntilDone(manager->AddLocalisationSetAsync(base));
        auto* scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1280, 720});
        // Width and height weigh the same. At 640 x 360 both are half the reference, so the canvas
        // scale is 0.5.
        scaler->SetMatchWidthOrHeight(0.5f);
    }

    std::shared_ptr<Journal> Act(const char* name) { return std::make_shared<Journal>(journal, name); }
    GameObject* MakeRect(const std::string& name, Engine::Transform* parent) {
        return GameObject::CreateWith<Engine::RectTransform>(name, parent);
    }
    // Frames of `dt` seconds until `seconds` have passed.
    void Run(double seconds, double dt = 0.02) { app->RunFrames(static_cast<int>(seconds / dt + 0.5), dt); }
    // Returns the entries so far and leaves the journal empty, so the next call gives only what
    // ran in between. The actions point at the member itself and go on writing to it.
    Strings Take() { return std::exchange(journal, {}); }

    // Empty unless OpenOffscreen has been called.
    std::optional<Vitrel::Tests::ScreenCapture> screen;
    Strings journal;
    Strings warnings;
    std::vector<std::pair<int, std::string>> funnel;
    // Kept as a member because the same handler object is passed to both the add and the remove
    // call. Messages of types other than Warning are not recorded.
    Engine::Debug::LogHandler logHandler{[this](const std::string& text, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Warning) warnings.push_back(text);
    }};
    Vitrel::AnalyticsUtils::FunnelSender previousSender;
    Vitrel::UI::UIInput* input = nullptr;
    Inputs provider;
    SoundRecorder sounds;
    std::shared_ptr<Vitrel::Services> services;
    std::shared_ptr<Vitrel::UI::UIContext> context;
    std::shared_ptr<Content> content;
};

}  // namespace TitleTest
