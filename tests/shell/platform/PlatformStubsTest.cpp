#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <fstream>

#include "core/kvs/KeyValueSave.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/Storage.h"
#include "shell/platform/InertPlatformMembers.h"
#include "shell/platform/NetworkState.h"
#include "shell/platform/PlatformSceneObject.h"
#include "shell/platform/StubSaveValueFileStream.h"
#include "shell/platform/XBlSaveSystem.h"

namespace Vitrel {
namespace {

using VT::Platform;

// Counts the frames its object takes part in.
class FrameCounter : public Engine::Component {
public:
    void Update() override { ++*frames; }
    // Has to be set before the first Update, which dereferences it without a check.
    int* frames = nullptr;
};

// Activation decides the object's fate. When no listed platform matches, m_destroyImmediate
// chooses between destruction during SetActive(true) and destruction by the end of the first
// frame.
TEST(RuntimePlatformSceneObject, KeepsItsObjectOnlyOnItsPlatforms) {
    struct Case {
        Platform platforms;
        bool immediate;
        bool objectKept;
        int framesRun;  // by the object's other component in the first frame
    };
    // The rows that include Android count as matching. PC alone with a deferred destroy still
    // gives framesRun 1, because the object stays active through one Update. PC and PS5 with an
    // immediate destroy gives 0.
    const Case cases[] = {
        {Platform::Android, true, true, 1},
        {Platform::Android | Platform::iOS, false, true, 1},
        {Platform::Everything, true, true, 1},
        {Platform::PC | Platform::PS5, true, false, 0},
        {Platform::PC, false, false, 1},
    };
    for (const Case& c : cases) {
        Engine::Application app;
        Engine::GameObject* object = Engine::GameObject::Create("PlatformOnly");
        // A Ref reads as false once its object is destroyed, which is how the checks after the
        // frame can tell.
        Engine::Ref<Engine::GameObject> held = object;
        // Added inactive, so the authored fields are in place before Awake, as
        // when a scene loads.
        object->SetActive(false);
        int frames = 0;
        object->AddComponent<FrameCounter>()->frames = &frames;
        auto* component = object->AddComponent<VT::RuntimePlatformSceneObject>();
        component->m_platforms = c.platforms;
        component->m_destroyImmediate = c.immediate;
        Engine::Ref<VT::RuntimePlatformSceneObject> heldComponent = component;
        EXPECT_EQ(component->IsActive(), c.objectKept);
        object->SetActive(true);
        if (!c.objectKept) {
            EXPECT_EQ(object->activeInHierarchy(), !c.immediate);
        }
        app.RunFrames(1, 0.02);
        EXPECT_EQ(static_cast<bool>(held), c.objectKept) << static_cast<int>(c.platforms);
        // The component removes itself in every row, also where the object and its FrameCounter
        // stay.
        EXPECT_FALSE(heldComponent);
        EXPECT_EQ(frames, c.framesRun) << static_cast<int>(c.platforms);
    }
}

// The handler remembers in static state that its template was instantiated. The first pass leaves
// a copy in the scene that survives loads; the second adds none, yet its own object is still
// destroyed.
TEST(LumoraSceneObjectHandler, OnlyTheFirstInARunInstantiatesItsTemplate) {
    VT::LumoraSceneObjectHandler::ResetStaticVariables();
    // mkdtemp overwrites the trailing X characters in place, so the pattern has to be a mutable
    // string, and root is taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-lumora-content-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Resources");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Resources reads it.
    std::ofstream(root / "Resources" / "LumoraObjects.json") << R"({"$type": "Template", "root": {"name": "LumoraObjects"}})";
    // Comes before the Load below, which looks up "LumoraObjects" under this root.
    Engine::ContentPaths::SetRootOverride(root);
    Engine::Application app;
    auto prefab = Engine::Resources::Load<Engine::Template>("LumoraObjects");
    ASSERT_NE(prefab, nullptr);
    for (int load = 0; load < 2; ++load) {
        Engine::GameObject* object = Engine::GameObject::Create("Handler");
        object->SetActive(false);
        object->AddComponent<VT::LumoraSceneObjectHandler>()->m_prefab = prefab;
        Engine::Ref<Engine::GameObject> held = object;
        object->SetActive(true);
        app.RunFrames(1, 0.02);
        EXPECT_FALSE(held) << "the handler's own object goes every time";
    }
    int copies = 0;
    // rfind with position 0 matches only at the start of the name, so a copy whose name has a
    // suffix is counted too.
    for (Engine::GameObject* root : app.scenes().dontDestroyOnLoadScene().GetRootGameObjects())
        copies += root->name().rfind("LumoraObjects", 0) == 0 ? 1 : 0;
    EXPECT_EQ(copies, 1);
    // Undoes the shared state first and deletes the directory last, when the content root no
    // longer points into it.
    VT::LumoraSceneObjectHandler::ResetStaticVariables();
    Engine::Resources::UnloadAll();
    Engine::ContentPaths::SetRootOverride({});
    std::filesystem::remove_all(root);
}

TEST(GameNetworkState, SaysItIsNotForMobileAndRaisesOnlyOnChange) {
    Engine::ScopedLogCapture log;
    // Drops any instance an earlier test left, so the first "true" below counts as a change.
    Network::NetworkState::Destroy();
    std::vector<Network::NetworkState::Status> changes;
    Network::NetworkState::AddNetworkStateChanged([&](Network::NetworkState::Status s) { changes.push_back(s); });
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("This shouldn't be used on Mobile!"), std::string::npos);
    // Five messages give four changes: "true" goes Online, the repeat is silent, "yes" goes
    // Offline like any other unknown word here, "TRUE" goes Online whatever its case, and "false"
    // goes Offline.
    for (const char* message : {"true", "true", "yes", "TRUE", "false"})
        Network::NetworkState::Instance()->OnNetworkConnectivityChanged(message);
    using S = Network::NetworkState::Status;
    EXPECT_EQ(changes, (std::vector<S>{S::Online, S::Offline, S::Online, S::Offline}));
    EXPECT_NE(log.Text().find("Network state changed - Online"), std::string::npos);
    Network::NetworkState::Destroy();

    Network::SteamManager steam;
    Network::NetworkConnectivity_Steam connectivity;
    // Starting with a SteamManager that is not initialised leaves the connectivity Offline,
    // whereas the stub below reports Online without any start.
    connectivity.Start(&steam, "receiver");
    EXPECT_EQ(connectivity.GetNetworkState(), S::Offline);
    EXPECT_FALSE(Network::SteamManager::Initialized());
    EXPECT_EQ(Network::NetworkConnectivity_Stub().GetNetworkState(), S::Online);
}

TEST(StubSaveValueFileStream, ReadsOneEmptyChunkAndDiscardsWrites) {
    StubSaveReader reader;
    Corvane::Core::KVS::Digest128 digest{};
    // The chunk number and data start with other values so that the checks prove ReadChunk
    // overwrites both. The second read returns false, which ends the stream.
    uint32_t chunk = 7;
    std::vector<uint8_t> data{1, 2};
    ASSERT_TRUE(reader.ReadChunk(digest, chunk, data));
    EXPECT_EQ(chunk, 0u);
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(reader.ReadChunk(digest, chunk, data));

    // A store over it loads empty, keeps what it is given in memory only and
    // reads empty again.
    Engine::ScopedLogCapture log;
    Corvane::Core::KVS::KeyValueSave store(std::make_unique<StubSaveValueFileStream>());
    store.SetInt("k", 3);
    store.Save();
    // A second store over a fresh stream falls back to the default of -1, which shows that the 3
    // saved above never reached a backing file.
    Corvane::Core::KVS::KeyValueSave again(std::make_unique<StubSaveValueFileStream>());
    EXPECT_EQ(again.GetInt("k", -1), -1);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
    StubSaveValueFileStream stream;
    EXPECT_TRUE(stream.Exists());
    EXPECT_FALSE(stream.BackupExists());
}

TEST(XBlSaveSystem, SavesUnderTheDataFolderAndRefusesNamesThatLeaveIt) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vitrel-xbl-" + std::to_string(::getpid()));
    Engine::Storage::SetDataFolderOverride(folder);
    Engine::ScopedLogCapture log;
    // Loading before any save gives nullopt and a log line; the first Save then creates the saves
    // folder itself.
    EXPECT_EQ(XBlSaveSystem::Load("slot"), std::nullopt);
    EXPECT_NE(log.Text().find("Debug no file in thes path"), std::string::npos);
    ASSERT_TRUE(XBlSaveSystem::Save("slot", {1, 2, 3}));
    EXPECT_NE(log.Text().find("Debug Create Diorectory"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "saves" / "slot.save"));
    EXPECT_EQ(XBlSaveSystem::Load("slot"), (std::vector<uint8_t>{1, 2, 3}));
    // Covers a parent step, a subfolder, an empty name, a bare ".." and an absolute path. Both
    // Save and Load have to refuse each one.
    for (const char* name : {"../escape", "a/b", "", "..", "/abs"}) {
        EXPECT_FALSE(XBlSaveSystem::Save(name, {9})) << name;
        EXPECT_EQ(XBlSaveSystem::Load(name), std::nullopt) << name;
    }
    // From folder/saves, "../escape" would resolve to this path, so its absence shows that the
    // refused save wrote nothing there.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.save"));
    Engine::Storage::SetDataFolderOverride({});
    std::filesystem::remove_all(folder);
}

TEST(InertPlatformMembers, TheConsoleNameHidesItselfAndTheHelpersHoldTheirDefaults) {
    Engine::Application app;
    Engine::GameObject* object = Engine::GameObject::Create("XboxUserName");
    object->AddComponent<XboxUserName>();
    // One frame is enough for the component to deactivate its own object; the object itself still
    // exists.
    app.RunFrames(1, 0.02);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(PopupHelperXboxOne().m_xboxSupportedDevices, std::vector<std::string>{"GXDKGamepad"});
}

}  // namespace
}  // namespace Vitrel
