#pragma once
// A headless application holding what the first scene gives the start-up
// (the quality manager, with the benchmark already done), its stored data in
// a temporary folder, and recording neighbours installed in place of the
// null stand-ins. Frames run on the simulated clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameContent.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/platform/NetworkStateReceiver.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "shell/audio/AudioController.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel::Test {

constexpr double kFrame = 1.0 / 60.0;

class RecordingUIManager final : public IUIManager {
public:
    void Init(std::shared_ptr<IUIData> data, Engine::Transform*) override { initData = std::move(data); }
    void Start() override { ++starts; }
    std::shared_ptr<IUIData> initData;
    int starts = 0;
};

class RecordingProfileManager final : public IMultiProfileManager {
public:
    Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services>) override {
        ++initialises;
        if (!holdProfile) gate.TrySetResult(profile);
        return gate.Task();
    }
    void InitLocalCloudSaveData() override { ++cloudSaves; }
    Base::Task<void> SignInToZephron() override {
        ++signIns;
        return Base::Task<void>::CompletedTask();
    }
    Base::Task<void> InitLanguage() override { return Base::Task<void>::CompletedTask(); }

    // Answered at once with `profile`, or by the test through `gate` while
    // `holdProfile` is set (the platform has no profile yet).
    bool holdProfile = false;
    std::shared_ptr<UserProfile> profile;
    Base::TaskCompletionSource<std::shared_ptr<UserProfile>> gate;
    int initialises = 0, cloudSaves = 0, signIns = 0;
};

// The null stand-ins, except that the UI manager and the profile manager
// record, and loads can be made to find nothing.
class RecordingNeighbours final : public NullStartupNeighbours {
public:
    std::shared_ptr<IUIActionsContext> LoadUIActionsContext() override {
        return missing == "UI/ActionsContext" ? nullptr : NullStartupNeighbours::LoadUIActionsContext();
    }
    std::shared_ptr<INativeInputController> InitialiseNativeInput(Mirel::Common::IUpdateProvider& update,
                                                                  ITimeController& time) override {
        return missing == "Gameplay/RumbleResources" ? nullptr : NullStartupNeighbours::InitialiseNativeInput(update, time);
    }
    std::shared_ptr<IAchievementsController> CreateAchievementsController() override {
        return missing == "Achievements/AchievementsDataList" ? nullptr
                                                               : NullStartupNeighbours::CreateAchievementsController();
    }
    Base::Task<std::shared_ptr<IUIData>> RequestUIData() override {
        if (missing == "UI/Data/UIData") return Base::Task<std::shared_ptr<IUIData>>::FromResult(std::shared_ptr<IUIData>());
        return NullStartupNeighbours::RequestUIData();
    }
    Base::Task<std::shared_ptr<IInputGlyphHandler>> RequestInputGlyphHandler() override {
        if (missing == "InputSystem/InputGlyphHandler")
            return Base::Task<std::shared_ptr<IInputGlyphHandler>>::FromResult(std::shared_ptr<IInputGlyphHandler>());
        return NullStartupNeighbours::RequestInputGlyphHandler();
    }
    std::shared_ptr<IUIManager> CreateUIManager(IInputProvider*, IGameplayProgression*, ILeaderboardsService*,
                                                std::shared_ptr<Services>) override {
        uiManager = std::make_shared<RecordingUIManager>();
        return uiManager;
    }
    IMultiProfileManager& ProfileManager() override { return profiles; }
    void SetFocusListenerServices(std::shared_ptr<Services> services) override { focusServices = std::move(services); }

    std::string missing;  // the asset path whose load finds nothing
    std::shared_ptr<RecordingUIManager> uiManager;
    RecordingProfileManager profiles;
    std::shared_ptr<Services> focusServices;
};

class StartupRig : public ::testing::Test {
protected:
    void SetUp() override {
        m_data = std::make_unique<Engine::Testing::TempDataFolder>();
        RegisterGameContent();
        neighbours = std::make_shared<RecordingNeighbours>();
        StartupNeighbours::Install(neighbours);
        // No change messages left over for an earlier test's network state.
        Engine::NetworkStateReceiver::SetReceiverName("");
        Engine::NetworkStateReceiver::SetConnected(true);
        app = std::make_unique<Engine::Application>();
        Engine::ContentScenes::Attach(*app);
        audio = std::make_unique<Engine::AudioEngine>(*app, Engine::AudioEngineOptions{.openDevice = false});
        // The benchmark has run before: the quality task only applies its tier.
        Engine::PlayerPrefs::SetInt(QualitySettingsManager::BENCHMARK_QUALITY_SETTING, 1);
        Engine::GameObject::Create("QualitySettingsManager")->AddComponent<QualitySettingsManager>();
    }

    void TearDown() override {
        audio.reset();
        app.reset();
        // The audio library gives its bundles back when it goes: while the
        // bundle registry still exists, and the next test loads afresh.
        Engine::Resources::UnloadAll();
        Audio::AudioController::SetLibraryLoader({});
        StartupNeighbours::Install(nullptr);
        Engine::PlayerPrefs::DeleteAll();
        m_data.reset();
    }

    // Runs frames until `done` holds (bounded, so a hang fails instead of
    // blocking); the loads that finish on worker threads are given time.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
            if (done()) return true;
            app->RunFrames(1, kFrame);
            std::this_thread::yield();
        }
        return done();
    }
    void RunFrames(int n) { app->RunFrames(n, kFrame); }

    std::shared_ptr<RecordingNeighbours> neighbours;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::AudioEngine> audio;

private:
    std::unique_ptr<Engine::Testing::TempDataFolder> m_data;
};

}  // namespace Vitrel::Test
