#pragma once
// The profile manager in a headless application under the simulated clock:
// the platform's Java SDK is the engine's stand-in (its events pumped by an
// SDK provider object), the backend is a fake server on 127.0.0.1 reached
// through the real transport, and every save file lies in a temporary data
// folder. A small "Entry" scene stands for the game scene: the backend
// manager with the forced-upgrade alert, the focus listener, and a probe
// that runs the multi-profile start-up calls when the scene starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/manager/ManagerTestSupport.h"
#include "backend/services/ServicesTestSupport.h"
#include "backend/services/UserStateTestSupport.h"
#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "engine/content/ContentScenes.h"
#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/InProcessJavaBridge.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlatformSdkStandIn.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/UIContent.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "input/AppFocusListener.h"
#include "platform/profiles/MultiProfileManager.h"
#include "platform/profiles/VTForceUpgradeHandler.h"
#include "platform/saving/SavingTypes.h"
#include "platform/sdk/SdkProvider.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"

namespace Vitrel::Tests {

// Runs `onStart` from Start, once the scene's objects are awake.
class StartProbe final : public Engine::Cloneable<StartProbe, Engine::Behaviour> {
public:
    void Start() override {
        if (onStart) onStart();
    }
    std::function<void()> onStart;
};

// The input service as far as the profile code drives it.
class RecordingInput final : public IInputManager {
public:
    IUIInput* UIInput1() override { return nullptr; }
    IUIInput* UIInput2() override { return nullptr; }
    IGameplayInput* GameplayP1() override { return nullptr; }
    IGameplayInput* GameplayP2() override { return nullptr; }
    bool IsLocked() const override { return locks > 0; }
    void SetSystemInputLock(bool lock) override { locks += lock ? 1 : -1; }
    void SetMode(InputMode m) override {
        mode = m;
        if (onMode) onMode(m);
    }
    void SetPreviousMode() override {}
    bool SwitchToCoop() override { return false; }
    bool SwitchToSingle(bool) override { return false; }
    InputMode GetPreviousMode() const override { return mode; }
    InputMode GetMode() const override { return mode; }
    std::function<void(InputMode)> onMode;
    int locks = 0;
    InputMode mode = InputMode::UI;
};

// Follows the scene manager's unloads and loads while it lives: its
// handlers see a test's locals, so they go when the test ends.
class SceneWatch {
public:
    using Unloaded = Base::Delegate<void(Engine::Scene*)>;
    using Loaded = Base::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)>;
    SceneWatch(Engine::SceneManager& scenes, Unloaded unloaded, Loaded loaded)
        : m_scenes(scenes), m_unloaded(std::move(unloaded)), m_loaded(std::move(loaded)) {
        m_scenes.sceneUnloaded.Add(m_unloaded);
        m_scenes.sceneLoaded.Add(m_loaded);
    }
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;
    ~SceneWatch() {
        m_scenes.sceneUnloaded.Remove(m_unloaded);
        m_scenes.sceneLoaded.Remove(m_loaded);
    }

private:
    Engine::SceneManager& m_scenes;
    Unloaded m_unloaded;
    Loaded m_loaded;
};

inline const Engine::StandInProfile PlayerOne{"player-1", "One", "pt-BR", "gamer1", "planted-token-1a2b"};
inline const Engine::StandInProfile PlayerTwo{"player-2", "Two", "fr-FR", "gamer2", "planted-token-3c4d"};

class ProfilesWorld : public ManagerFixture {
public:
    void SetUp() override {
        ManagerFixture::SetUp();
        Lumora::Games::SdkProvider::ResetForTests();
        VTForceUpgradeHandler::ResetForTests();
        m_bridge = std::make_shared<Engine::InProcessJavaBridge>();
        Engine::InstallDefaultStandIns(*m_bridge);
        standIn = Engine::PlatformSdkStandIn::Find(*m_bridge);
        ASSERT_NE(standIn, nullptr);
        standIn->SetProfile(PlayerOne);
        m_previousBridge = Engine::JavaBridge::SetCurrent(m_bridge);
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("CoreSave"));

        AnswerHandshake();
        Answer("/app_config/get", {200, "{}"});
        stateServer.Install(backend);

        Saving::RegisterSavingTypes();
        Gameplay::GameplayProgressionData::RegisterSavedType();
        Engine::UI::RegisterUIContent();
        UI::RegisterMenuWidgetsContentTypes();
        Engine::ContentScenes::Attach(app);
        app.scenes().RegisterScene("Entry", [this](Engine::Scene& scene) { BuildEntry(scene); });
        Engine::GameObject::Create("SdkProvider")->AddComponent<Lumora::Games::SdkProvider>();
    }
    void TearDown() override {
        // A held answer would keep the drain waiting.
        backend.ReleaseSlowAnswers();
        Drain();
        MultiProfileManager::Destroy();
        app.scenes().UnloadAll();
        Lumora::Games::SdkProvider::ResetForTests();
        Engine::JavaBridge::SetCurrent(m_previousBridge);
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("gone", data.Path() / "gone"));
        ManagerFixture::TearDown();
    }

    // The game scene, as the restart reloads it.
    void BuildEntry(Engine::Scene& scene) {
        ++entryBuilds;
        Engine::GameObject* zephron = Engine::GameObject::Create("ZephronManager", scene);
        zephron->SetActive(false);
        auto* manager = zephron->AddComponent<Corvane::Zephron::ZephronManager>();
        auto used = std::make_shared<Corvane::Zephron::ServiceVersionConfig>();
        used->SelectedServices = {{"User", "1.0"}, {"Auth", "1.0"}, {"PrivateUserState", "1.0"}, {"RemoteConfig", "1.0"}};
        manager->SetServicesUsed(used);
        upgrade = zephron->AddComponent<VTForceUpgradeHandler>();
        zephron->SetActive(true);
        Engine::GameObject::Create("AppFocusListener", scene)->AddComponent<Input::AppFocusListener>();
        auto* probe = Engine::GameObject::Create("Startup", scene)->AddComponent<StartProbe>();
        probe->onStart = [this] { startup = RunStartup(); };
    }

    MultiProfileManager& Manager() { return *MultiProfileManager::Instance(); }

    // The multi-profile task's calls in their order.
    Base::Task<void> RunStartup() {
        MultiProfileManager* profiles = MultiProfileManager::Instance();
        std::shared_ptr<UserProfile> profile = co_await profiles->Initialise(services);
        calls.push_back("Initialise " + (profile ? profile->KVSFilePath : std::string("none")));
        if (profile)
            Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
                std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>(profile->KVSFilePath));
        profiles->InitLocalCloudSaveData();
        calls.push_back("InitLocalCloudSaveData");
        if (beforeSignIn) beforeSignIn();
        if (Corvane::Core::NetworkState::CurrentState() == Corvane::Core::NetworkState::Status::Online) {
            co_await profiles->SignInToZephron();
            calls.push_back(std::string("SignInToZephron ") + (profiles->SignedInToZephron() ? "true" : "false"));
        }
    }

    void LoadEntry() {
        auto op = app.scenes().LoadSceneAdditive("Entry");
        ASSERT_TRUE(RunUntil([&] { return op->isDone(); }));
        app.scenes().SetActiveScene(op->scene());
    }
    // The start-up of the loaded scene has ended.
    bool StartupEnded() {
        return RunUntil([&] { return startup.IsCompleted(); });
    }

    // Requests since the current run began.
    size_t RequestsTo(const std::string& path) const {
        const auto requests = backend.Requests();
        return std::count_if(requests.begin() + static_cast<std::ptrdiff_t>(std::min(requestsFrom, requests.size())),
                             requests.end(), [&](const auto& r) { return r.path == path; });
    }
    // What a new run of the game would start from: no game scene, a new
    // manager, the platform reporting player one afresh.
    void NewRun() {
        Drain();
        app.scenes().UnloadSceneAsync("Entry");
        app.RunFrames(1, FrameSeconds);
        MultiProfileManager::Destroy();
        standIn->SignOut();
        standIn->SetProfile(PlayerOne);
        ASSERT_TRUE(standIn->WaitUntilIdle());
        requestsFrom = backend.Requests().size();
        calls.clear();
        beforeSignIn = nullptr;
    }
    // A new player: the first login is refused, the account is made, the
    // next login answers the made account.
    void ServeNewPlayer(const std::string& alias) {
        auto created = std::make_shared<std::atomic<bool>>(false);
        backend.Handle("/user/v1/create", [created, alias](const FakeBackendRequest&) {
            *created = true;
            return FakeBackendAnswer{200, R"({"user":)" + UserJson(7, alias) + "}"};
        });
        backend.Handle("/user/v1/login", [created, alias](const FakeBackendRequest&) {
            if (!*created) return FakeBackendAnswer::Error(400, 50001, "Login failed");
            return FakeBackendAnswer{200, R"({"login":{"user":)" + UserJson(7, alias) + R"(,"session_id":"S-7"}})"};
        });
        backend.Handle("/user/alias", [](const FakeBackendRequest& request) {
            return FakeBackendAnswer{200, nlohmann::json{{"alias", request.msg.value("alias", "")}}.dump()};
        });
    }
    void ServeKnownPlayer(const std::string& alias) {
        Answer("/user/v1/login", {200, R"({"login":{"user":)" + UserJson(8, alias) + R"(,"session_id":"S-8"}})"});
    }
    // Every later request to `path` gets `answer`.
    void Answer(const std::string& path, FakeBackendAnswer answer) {
        backend.Handle(path, [answer](const FakeBackendRequest&) { return answer; });
    }
    // Where the next backend manager connects.
    void SetServerAddress(const std::string& url) { config->ServerURL = url; }
    void AnswerHandshake() { Answer("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"}); }

    // Occurrences of `text` in the game's log lines and the libraries' ones.
    // The platform's thread logs too: its deliveries end first.
    size_t Logged(const std::string& text) {
        if (standIn) {
            EXPECT_TRUE(standIn->WaitUntilIdle());
        }
        return Occurrences(debugLog.Text(), text) + Occurrences(log.All(), text);
    }
    static size_t Occurrences(const std::string& all, const std::string& text) {
        size_t count = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
        return count;
    }

    Engine::ScopedLogCapture debugLog;
    Engine::Testing::TempDataFolder data;
    StateServer stateServer;
    Engine::PlatformSdkStandIn* standIn = nullptr;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    Base::Task<void> startup = Base::Task<void>::CompletedTask();
    std::vector<std::string> calls;
    std::function<void()> beforeSignIn;
    size_t requestsFrom = 0;
    VTForceUpgradeHandler* upgrade = nullptr;
    int entryBuilds = 0;

private:
    std::shared_ptr<Engine::InProcessJavaBridge> m_bridge;
    std::shared_ptr<Engine::JavaBridge> m_previousBridge;
};

}  // namespace Vitrel::Tests
