#pragma once
// The null stand-ins of the services whose folders do not exist yet: each
// does nothing, holds nothing and answers at once, so the start-up runs
// through to the first screen. Code that builds a real service installs it
// (StartupNeighbours::Install) in place of its stand-in.
#include <memory>

#include "shell/startup/StartupNeighbours.h"

namespace Vitrel {

// Time runs at scale 1 and never pauses; nothing is ever ramped.
class NullTimeController final : public ITimeController {
public:
    // The value is a neutral factor: time multiplied by 1 is unchanged. SetTutorialTimeScale drops
    // its argument, so reading back after setting 0.5 still gives 1.
    float TutorialTimeScale() const override { return 1.0f; }
    void Pause() override {}
    void UnPause() override {}
    void SetTargetScale(float, float) override {}
    float GetScale() const override { return 1.0f; }
    // Stays false even straight after Pause(), so a caller must not wait for it to turn true.
    bool IsPaused() const override { return false; }
    void SetTutorialTimeScale(float) override {}
};

class NullAchievementsController final : public IAchievementsController {
public:
    void RegisterEvent(const AchievementEventArgs&) override {}
};

class NullLeaderboardsService final : public ILeaderboardsService {};
class NullGameplaySessionController final : public IGameplaySessionController {};
// No devices: no variants, no single or co-op switch.
class NullNativeInputController final : public INativeInputController {
public:
    // Null for every index, so a caller has to test the variant before using it.
    IInputVariant* GetInputVariant(int) override { return nullptr; }
    bool SwitchToCoop() override { return false; }
    bool SwitchToSingle(bool) override { return false; }
    void SetInputMode(InputMode) override {}
    void StartRumble(int, RumblePattern) override {}
    void StopRumble(int, RumblePattern) override {}
    void SetRumbleStrength(int) override {}
    void Pause() override {}
    void Unpause() override {}
};
// Stores nothing and finds nothing.
class NullDataKeeper final : public IDataKeeper {
public:
    // Even right after Save this finds nothing. An empty optional, unlike an empty string, says
    // that no document is stored, so a caller can tell the two cases apart.
    std::optional<std::string> Load(Saving::DataType) override { return std::nullopt; }
    void Save(const std::string&, Saving::DataType) override {}
    void KeepUnreadable(const std::string&, Saving::DataType) override {}
};
// Writes empty texts and reads nothing.
class NullSerializer final : public ISerializer {
public:
    std::string SerializeObject(const Saving::SavedType&, const void*, bool) override { return {}; }
    // ISerializer::Deserialize wraps this pointer in a unique_ptr, so typed callers get an empty
    // one for every text, and unreadable text raises no exception here.
    void* DeserializeObject(const Saving::SavedType&, std::string_view) override { return nullptr; }
};
class NullTutorialSaveSystem final : public ITutorialSaveSystem {};
class NullUIResources final : public IUIResources {};

class NullGameplayProgression final : public IGameplayProgression {
public:
    void InitFinished() override {}
};

// No processors: the mode, the previous mode and the lock are only kept.
class NullInputManager final : public IInputManager {
public:
    IUIInput* UIInput1() override { return nullptr; }
    IUIInput* UIInput2() override { return nullptr; }
    IGameplayInput* GameplayP1() override { return nullptr; }
    IGameplayInput* GameplayP2() override { return nullptr; }
    bool IsLocked() const override { return m_isLocked; }
    // The lock is a flag, not a count: after two locks a single unlock opens it again.
    void SetSystemInputLock(bool lockInput) override { m_isLocked = lockInput; }
    // The old mode is saved before it is overwritten. From the initial Disabled, SetMode(UI) gives
    // mode UI and previous Disabled. Setting the same mode twice makes both fields equal, and the
    // earlier mode is lost.
    void SetMode(InputMode mode) override {
        m_previousMode = m_mode;
        m_mode = mode;
    }
    // Swaps the two modes, so calling it twice returns to the start. The argument is passed by
    // value, which matters because SetMode overwrites m_previousMode before it assigns m_mode; a
    // reference would put the current mode back.
    void SetPreviousMode() override { SetMode(m_previousMode); }
    bool SwitchToCoop() override { return false; }
    bool SwitchToSingle(bool) override { return false; }
    InputMode GetPreviousMode() const override { return m_previousMode; }
    InputMode GetMode() const override { return m_mode; }

private:
    InputMode m_mode = InputMode::Disabled;
    // Differs from the initial current mode, so SetPreviousMode called before any SetMode switches
    // from Disabled to UI.
    InputMode m_previousMode = InputMode::UI;
    bool m_isLocked = false;
};

// Keeps the volumes for the run only.
class NullSettingsSaver final : public ISettingsSaver {
public:
    bool SFXMute() const override { return m_values.SFXMute(); }
    // The setters only pass the value on to m_values; they do not raise OnUserChanged.
    void SetSFXMute(bool value) override { m_values.SetSFXMute(value); }
    float SFXVolume() const override { return m_values.SFXVolume(); }
    void SetSFXVolume(float value) override { m_values.SetSFXVolume(value); }
    bool MusicMute() const override { return m_values.MusicMute(); }
    void SetMusicMute(bool value) override { m_values.SetMusicMute(value); }
    float MusicVolume() const override { return m_values.MusicVolume(); }
    void SetMusicVolume(float value) override { m_values.SetMusicVolume(value); }
    void SaveSettings() override {}
    void SaveControls() override {}

private:
    Audio::InMemoryVolumeSettings m_values;
};

// No platform profile: the program-wide save stays "CoreSave" and nobody
// signs in.
class NullMultiProfileManager final : public IMultiProfileManager {
public:
    Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services> services) override;
    void InitLocalCloudSaveData() override {}
    // Returns an already completed task, so code that waits on it can carry on at once.
    Base::Task<void> SignInToZephron() override { return Base::Task<void>::CompletedTask(); }
    Base::Task<void> InitLanguage() override { return Base::Task<void>::CompletedTask(); }
};

class NullTutorialManager final : public ITutorialManager {
public:
    void Initialise(ITutorialSaveSystem&) override {}
    void Load() override {}
    void Activate() override {}
    // Shares ownership: the bag lives on at least until this manager is destroyed or given another
    // one. The manager is a member of NullStartupNeighbours, so the bag can last as long as that
    // object does.
    void SetServices(std::shared_ptr<Services> services) override { m_services = std::move(services); }

private:
    std::shared_ptr<Services> m_services;
};

class NullUIData final : public IUIData {
public:
    std::shared_ptr<IDeepLinkingHandler> DeepLinkingHandler() override { return nullptr; }
};

class NullUIResourcesProvider final : public IUIResourcesProvider {
public:
    void SetResources(std::shared_ptr<IUIResources> resources) override { m_resources = std::move(resources); }

private:
    std::shared_ptr<IUIResources> m_resources;
};

class NullInputGlyphHandler final : public IInputGlyphHandler {
public:
    void Initialise(Mirel::Common::IUpdateProvider&) override {}
};

class NullUIActionsContext final : public IUIActionsContext {
public:
    // None of the raw pointers given to these setters is stored, so this context puts no demand on
    // how long those services live.
    void SetUiManager(IUIManager*, std::shared_ptr<IDeepLinkingHandler>) override {}
    void SetCoroutineProvider(Mirel::Common::ICoroutineProvider*) override {}
    void SetSettingSaver(ISettingsSaver*) override {}
    void SetGameplaySessionController(IGameplaySessionController*) override {}
    void SetRumbleController(IRumbleController*) override {}
    void SetAudioController(Audio::IAudioController*) override {}
    void SetTimeController(ITimeController*) override {}
    void SetInputManager(IInputManager*) override {}
};

// No screens to build; starting says so, as the first screen cannot open.
class NullUIManager final : public IUIManager {
public:
    // Ignores the root, so the null that MainUICanvasTransform returns is acceptable here.
    void Init(std::shared_ptr<IUIData>, Engine::Transform*) override {}
    void Start() override;
};

class NullStartupNeighbours : public StartupNeighbours {
public:
    std::shared_ptr<IUIActionsContext> LoadUIActionsContext() override;
    std::shared_ptr<ITimeController> CreateTimeController(Mirel::Common::IUpdateProvider&) override;
    std::shared_ptr<INativeInputController> InitialiseNativeInput(Mirel::Common::IUpdateProvider&, ITimeController&) override;
    std::shared_ptr<IInputManager> CreateInputManager(Mirel::Common::IUpdateProvider&, ITimeController&,
                                                      INativeInputController&) override;
    std::shared_ptr<IDataKeeper> CreateDataKeeper() override;
    std::shared_ptr<ISerializer> CreateSerializer() override;
    std::shared_ptr<IGameplayProgression> CreateGameplayProgression(IDataKeeper&, ISerializer&,
                                                                    Mirel::Common::IUpdateProvider&) override;
    std::shared_ptr<ISettingsSaver> CreateSettingsSaver(IDataKeeper&, ISerializer&) override;
    std::shared_ptr<ITutorialSaveSystem> CreateTutorialSaveSystem(IDataKeeper&, ISerializer&) override;
    // Gives the same member on each call, so the caller must not keep the reference past the life
    // of this object.
    ITutorialManager& TutorialManager() override { return m_tutorialManager; }
    std::shared_ptr<IAchievementsController> CreateAchievementsController() override;
    std::shared_ptr<ILeaderboardsService> CreateLeaderboardsService(IGameplayProgression&) override;
    // The same lifetime rule holds as for TutorialManager().
    IMultiProfileManager& ProfileManager() override { return m_profileManager; }
    void RegisterAnalyticsSegmentation(IMultiProfileManager&) override {}

    Engine::Transform* MainUICanvasTransform() override { return nullptr; }
    Base::Task<std::shared_ptr<IUIResourcesProvider>> RequestUIResourcesProvider() override;
    Base::Task<std::shared_ptr<IUIResources>> RequestUIResources() override;
    Base::Task<std::shared_ptr<IInputGlyphHandler>> RequestInputGlyphHandler() override;
    Base::Task<std::shared_ptr<IUIData>> RequestUIData() override;
    Base::Task<std::shared_ptr<IUIActionsContext>> RequestUIActionsContext() override;
    std::shared_ptr<IUIManager> CreateUIManager(IInputProvider*, IGameplayProgression*, ILeaderboardsService*,
                                                std::shared_ptr<Services>) override;

    std::shared_ptr<IGameplaySessionController> CreateGameplaySessionController(Services&,
                                                                                std::shared_ptr<IUIData>) override;
    void SetFocusListenerServices(std::shared_ptr<Services>) override {}

private:
    NullTutorialManager m_tutorialManager;
    NullMultiProfileManager m_profileManager;
};

}  // namespace Vitrel
