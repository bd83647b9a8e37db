// The game's own content files read cleanly with every library's types registered.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>
#include <string>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "platform/profiles/VTForceUpgradeHandler.h"
#include "backend/ConnectionConfig.h"
#include "backend/manager/ZephronManager.h"

#include "core/ConfigManager.h"
#include "core/platform/LinksConfig.h"
#include "gameplay/data/GameplayConfig.h"
#include "core/LogConfigCollectionSO.h"
#include "core/ProjectConfig.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "input/AppFocusListener.h"
#include "input/UIContentDataHolder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentRegistry.h"
#include "shell/startup/SplashScreenController.h"
#include "shell/startup/SplashShower.h"
#include "shell/startup/VitrelConsoleLogInitialiser.h"
#include "engine/content/Template.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/Trail.h"
#include "input/PlayerInputManager.h"
#include "shell/visuals/BallPlayerMatChanger.h"
#include "platform/sdk/SdkProvider.h"
#include "shell/visuals/KawaseBlur.h"
#include "shell/visuals/QualitySettingsManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/IconType.h"
#include "ui/screens/framework/MainUICanvas.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Corvane::Core {
namespace {

// Starts each test from clean content state: the types are registered, the two config singletons
// are dropped before and after, and loaded assets are released at the end. A test therefore reads
// the content files afresh, whichever test ran before it. Most tests then follow one path: open a
// log capture, load a config, asset or scene, check what came out, and finally require that no
// error or warning was logged. GameplayContent builds on this fixture and adds the loaded gameplay
// resources.
class ContentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before anything is loaded, because the content files name types that
        // have to be known by then. It runs again for every test in the process.
        RegisterGameContent();
        // The singletons are reset here as well as in TearDown, so an instance created by a test
        // outside this fixture is not picked up.
        ConfigManager::s_instance.reset();
        ProjectConfig::s_instance.reset();
    }
    void TearDown() override {
        ConfigManager::s_instance.reset();
        ProjectConfig::s_instance.reset();
        // The singletons are reset before this call, so neither is still in place with its configs
        // when the assets are unloaded.
        Engine::Resources::UnloadAll();
    }
};

TEST_F(ContentFiles, RegistriesLoadWithoutProblems) {
    // Opened before the first load, so the count at the end of the test covers every load made in
    // it.
    Engine::ScopedLogCapture log;
    auto logs = ConfigManager::Instance()->GetConfig<LogConfigCollectionSO>();
    ASSERT_NE(logs, nullptr);
    // Fatal, because the checks below read element 0, which an empty list does not have.
    ASSERT_FALSE(logs->AllConfigs().empty());
    EXPECT_EQ(logs->AllConfigs()[0].CategoryName(), "Core");
    EXPECT_EQ(logs->AllConfigs()[0].EnabledLogLevels(), LogLevel::NoVerbose);
    EXPECT_FALSE(logs->AllConfigs()[0].PlaceHolder());
    EXPECT_EQ(ProjectConfig::Instance()->m_appName, "Vitrel");
    EXPECT_NE(ConfigManager::Instance()->GetConfig<Corvane::Zephron::ConnectionConfig>(), nullptr);
    auto links = ConfigManager::Instance()->GetConfig<Corvane::Core::LinksConfig>();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->m_customerSupportHost, "https://support.corvane.example");
    auto steering = ConfigManager::Instance()->GetConfig<Vitrel::Gameplay::GameplayConfig>();
    ASSERT_NE(steering, nullptr);
    // Touch and controller settings must carry the same numbers, so both go through one set of
    // checks. The list holds pointers into steering, which stays alive for the whole loop.
    for (const auto* set : {&steering->m_touchSettings, &steering->m_controllerSettings}) {
        EXPECT_FLOAT_EQ(set->BatMoveSpeed(), 3.25f);
        EXPECT_FLOAT_EQ(set->MaxSpeed(), 2.5f);
        // Samples the curve at a single point: an input of 4 must give 4.
        EXPECT_FLOAT_EQ(set->SpeedCurve().Evaluate(4.0f), 4.0f);
    }
    // Errors and warnings are added up, so a single one of either kind fails the test. The
    // captured text is printed only on failure.
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, EntrySceneLoads) {
    // Declared before the application, so it is destroyed after it: the folder still exists while
    // the application shuts down.
    Engine::Testing::TempDataFolder data;  // the platform's desktop profile is kept there
    Engine::ScopedLogCapture log;
    Engine::Application app;
    // Attached before LoadScene, so that the scene name can be resolved to the content's own
    // scene.
    Engine::ContentScenes::Attach(app);
    auto op = app.scenes().LoadScene("Entry");
    // LoadScene only hands back an operation. One frame has to be enough to complete it, which the
    // next check requires.
    app.Frame(0.0);
    ASSERT_TRUE(op->isDone());
    // Being done and having succeeded are separate answers, so a load that finished by failing is
    // caught here.
    EXPECT_TRUE(op->succeeded());
    EXPECT_NE(Engine::FindObjectOfType<Vitrel::VitrelConsoleLogInitialiser>(), nullptr);
    auto* splash = Engine::FindObjectOfType<Vitrel::SplashShower>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->_infos.size(), 4u);  // every card reference resolved
    // A null card fails the expectation instead of being dereferenced, because && stops at the
    // first false operand.
    for (const auto& card : splash->_infos) EXPECT_TRUE(card && card->BackgroundImage());
    EXPECT_EQ(splash->m_background.size(), 2u);
    ASSERT_NE(Engine::FindObjectOfType<Vitrel::SplashScreenController>(), nullptr);
    // Compares addresses: the controller must point at the very splash object found in the scene,
    // not at another one like it.
    EXPECT_EQ(Engine::FindObjectOfType<Vitrel::SplashScreenController>()->_splashShower, splash);
    EXPECT_NE(Engine::FindObjectOfType<Lumora::Games::SdkProvider>(), nullptr);
    auto* backend = Engine::FindObjectOfType<Corvane::Zephron::ZephronManager>();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->ReconnectRetryWait(), 10.0f);
    EXPECT_EQ(backend->RequestTimeout(), 15.0f);
    // The forced-upgrade alert sits beside it with its keys (read as they are: no localisation here).
    auto* upgrade = backend->gameObject()->GetComponent<Vitrel::VTForceUpgradeHandler>();
    // The component was looked up on the backend manager's own game object, so a handler placed
    // elsewhere in the scene does not satisfy this.
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Title(), "FORCE_UPGRADE_TITLE");
    EXPECT_EQ(upgrade->Button(), "FORCE_UPGRADE_BUTTON");
    // With a start position of 0, rfind can match only at the beginning: it returns 0 if the URL
    // starts with the prefix and npos otherwise.
    EXPECT_EQ(upgrade->URL().rfind("https://", 0), 0u);
    auto* pairing = Vitrel::Input::PlayerInputManager::Instance();
    ASSERT_NE(pairing, nullptr);
    EXPECT_TRUE(pairing->m_playerInputTemplate && pairing->InputActions);
    // The reload test below depends on this: the manager must survive a second load of the scene.
    EXPECT_TRUE(pairing->gameObject()->keptAcrossLoads());
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

// Loads the same scene twice in one application. The manager from the first load is kept across
// loads, so the one arriving with the second load must give way to it.
TEST_F(ContentFiles, ReloadingEntryKeepsTheFirstPairingManager) {
    Engine::Testing::TempDataFolder data;
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    auto* first = Vitrel::Input::PlayerInputManager::Instance();
    ASSERT_NE(first, nullptr) << log.Text();
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    // A further frame leaves room for a duplicate whose removal completes only after the frame
    // that loaded it.
    app.Frame(0.0);
    // The same address shows that the first manager is still the current one. The count on the
    // next line is needed too, since a second manager could exist without being the current
    // instance.
    EXPECT_EQ(Vitrel::Input::PlayerInputManager::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<Vitrel::Input::PlayerInputManager>().size(), 1u);
    // Counts exceptions only, unlike the other scene tests. Errors and warnings logged during the
    // reload do not fail this one.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0) << log.Text();
}

// The start-up hands its services to the entry scene's focus listener, so a
// focus loss during play pauses the screen on top.
TEST_F(ContentFiles, EntrySceneFocusListenerGetsTheStartUpsServices) {
    // Stands in for the screen on top and counts how often it is asked to pause. The test keeps
    // its own pointer to it, so the count can be read after the holder has been cleared.
    struct Counting final : Vitrel::Input::IUIContentData {
        void Pause() override { ++pauses; }
        int pauses = 0;
    };
    Engine::Testing::TempDataFolder data;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    // Fatal, because the hand-over below and the last check both need the listener that came with
    // the scene.
    ASSERT_TRUE(Vitrel::Input::AppFocusListener::Exists());

    auto services = std::make_shared<Vitrel::Services>();
    auto input = std::make_shared<Vitrel::NullInputManager>();
    // Game mode represents play, the state in which a focus loss is meant to pause.
    input->SetMode(Vitrel::InputMode::Game);
    services->InputManager = input;
    // Goes through the start-up's own hand-over rather than setting up the listener directly, so
    // that step is tested as well. The temporary is gone at the end of the statement, so the
    // listener must work without it.
    Vitrel::GameStartupNeighbours().SetFocusListenerServices(services);
    auto content = std::make_shared<Counting>();
    auto& holder = Vitrel::Input::UIContentDataHolder::GetInstance();
    holder.SetUiContentData(content);
    // Services and content have to be in place before this call. No frame runs between it and the
    // checks, so the pause must happen within the call itself.
    app.SetFocused(false);
    // The holder is shared through GetInstance, so the stub is taken out again rather than left
    // for later users of it.
    holder.clearUiContentData();
    // Exactly one: 0 would mean the loss never reached the content, and 2 that it was handled
    // twice.
    EXPECT_EQ(content->pauses, 1);
    EXPECT_FALSE(Vitrel::Input::AppFocusListener::Instance()->HasFocus());
}

TEST_F(ContentFiles, EntrySceneHoldsTheScreenCanvasWithItsDimmerHidden) {
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    ASSERT_TRUE(Vitrel::UI::MainUICanvas::Exists()) << log.Text();
    auto* canvas = Vitrel::UI::MainUICanvas::Instance();
    ASSERT_NE(canvas->Canvas(), nullptr);
    // The canvas must sit on the same game object as MainUICanvas, not on a child or a parent.
    EXPECT_EQ(canvas->Canvas()->gameObject(), canvas->gameObject());
    // The dimmer registers itself and hides at once, behind every screen.
    ASSERT_TRUE(Vitrel::UI::GlobalDarkenator::Exists());
    auto* dimmer = Vitrel::UI::GlobalDarkenator::Instance();
    // Looks at the object's own switch, so the dimmer itself has to be off. An inactive parent
    // would not be enough.
    EXPECT_FALSE(dimmer->gameObject()->activeSelf());
    EXPECT_EQ(dimmer->transform()->parent(), canvas->transform());
    EXPECT_NE(Engine::FindObjectOfType<Engine::EventSystem>(), nullptr);
    dimmer->Show(true);
    // This also needs every parent to be active, so it covers the canvas above the dimmer too. No
    // frame runs after Show, so the change must take effect at once.
    EXPECT_TRUE(dimmer->gameObject()->activeInHierarchy());
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, EveryIconHasASpriteAndTheUIAssetsLoad) {
    Engine::ScopedLogCapture log;
    auto icons = Engine::Resources::Load<Vitrel::Resources::UIResources>("UI/Data/UIResources");
    auto provider = Engine::Resources::Load<Vitrel::Resources::UIResourcesProvider>("UI/Data/UIResourcesProvider");
    // Fatal for both, since the provider is called and given the icons right below.
    ASSERT_TRUE(icons && provider) << log.Text();
    EXPECT_NE(Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext"), nullptr);
    // The provider gets its icons here, so this has to come before the first GetIcon.
    provider->Initialize(icons);
    // Tries every number from 1 to 666, because the enum's values have gaps. An icon added with a
    // value above 666 is checked only once this bound is raised.
    for (int value = 1; value <= 666; ++value) {
        const auto icon = static_cast<Vitrel::UI::Data::IconType>(value);
        // A number without an enumerator comes back from ToString as its own digits. If 37 had no
        // name, the text would be "37", equal to to_string(37), and the value would be skipped.
        if (Vitrel::UI::Data::ToString(icon) == std::to_string(value)) continue;  // not an icon
        EXPECT_NE(provider->GetIcon(icon), nullptr) << Vitrel::UI::Data::ToString(icon);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, EntrySceneHoldsTheQualityManagerWithAProfilePerTier) {
    using Tier = Vitrel::QualitySettingsManager::QualitySetting;
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    ASSERT_TRUE(Vitrel::QualitySettingsManager::Exists()) << log.Text();
    auto* manager = Vitrel::QualitySettingsManager::Instance();
    ASSERT_NE(manager->m_volume.get(), nullptr);
    EXPECT_TRUE(manager->m_volume->isGlobal);
    // Fatal, because the loop reads entries 0 to 2 and the end of the test reads entry 2 again.
    ASSERT_EQ(manager->m_platformQualitySettings.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& entry = manager->m_platformQualitySettings[i];
        // The list must be in the order of the enum: entry i holds the tier whose value is i.
        // Reading entry 2 as High further down relies on this.
        EXPECT_EQ(entry.QualityLevel, static_cast<Tier>(i));
        // Tested against the platform the test runs on, so the outcome depends on where it is run.
        EXPECT_TRUE(Corvane::Core::PlatformUtility::IsValidForActivePlatform(entry.Platforms));
        ASSERT_NE(entry.PostProcessProfile, nullptr) << i;
        // Ties the profile asset's name to the name the manager gives the tier, so renaming one
        // without the other fails here.
        EXPECT_EQ(entry.PostProcessProfile->name(), Vitrel::QualitySettingsManager::EngineQualityName(static_cast<Tier>(i)));
        auto* blur = entry.PostProcessProfile->TryGetSettings<Vitrel::KawaseBlur>();
        // Checks both directions: High must have the blur and the other two must not. A blur found
        // at i = 0 compares true with false and fails.
        EXPECT_EQ(blur != nullptr, i == 2) << i;  // High carries the blur
        if (blur) {
            EXPECT_FALSE(blur->CopyToFramebuffer);  // for materials that sample the blurred screen
            EXPECT_EQ(blur->BlurPasses, 3);
        }
    }
    manager->SetQuality(Tier::High, false);
    // Compares addresses right after SetQuality with no frame in between, so the switch has to be
    // immediate and must use the very profile held in the High entry.
    EXPECT_EQ(Engine::PostProcessVolume::ActiveProfile(), manager->m_platformQualitySettings[2].PostProcessProfile.get());
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, BenchmarkSceneDrawsManySpritesAndParticles) {
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    auto op = app.scenes().LoadSceneAdditive("Benchmark");
    app.Frame(0.0);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(app.FindObjectsOfType<Engine::Camera>().size(), 1u);
    // A lower bound, so sprites can be added to the scene freely. The camera and the particle
    // system are held to exactly one each.
    EXPECT_GE(app.FindObjectsOfType<Engine::SpriteRenderer>().size(), 300u);
    EXPECT_EQ(app.FindObjectsOfType<Engine::ParticleSystem>().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

// Every shipped resource file loads without an error or a warning. The
// Unicode data has a reader of its own.
TEST_F(ContentFiles, EveryResourceFileLoads) {
    // Folder that the resource paths are relative to. It is used both for the walk and for turning
    // each file into a load path.
    const std::filesystem::path root = std::filesystem::path(std::getenv("VITREL_CONTENT_DIR")) / "Resources";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The extension includes its dot and the stem has neither folder nor extension, so a
        // UnicodeData file is skipped in whichever subfolder it lies.
        if (entry.path().extension() != ".json" || entry.path().stem() == "UnicodeData") continue;
        // Turns a file into the path that Load takes: relative to the root, without extension and
        // with forward slashes on every platform. UI/Data/UIResources.json under the root becomes
        // UI/Data/UIResources.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        // A new capture for each file, so that messages are reported against the file that caused
        // them and do not add up over the walk.
        Engine::ScopedLogCapture log;
        // Asks for the base asset type, so one call serves files of every asset type.
        EXPECT_NE(Engine::Resources::Load<Engine::Asset>(path), nullptr) << path << "\n" << log.Text();
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << path << "\n" << log.Text();
        ++files;
    }
    // Keeps the test from passing on an empty or nearly empty folder, where the loop would have
    // checked next to nothing. At least 11 files are needed.
    EXPECT_GT(files, 10);
}

// The gameplay fixture: the whole resources asset, loaded as the session
// controller loads it, and what play looks up in it.
namespace G = Vitrel::Gameplay;

// Turns one entry of a kind list into an enumerator followed by a comma and drops the number: an
// entry (Foo, 3) becomes "Enum::Foo,". The name Enum is the alias set up inside VITREL_KINDS, so
// this macro works only there.
#define VITREL_TEST_KIND(name, value) Enum::name,
// Builds a vector of all the kinds in a list by calling a lambda on the spot. The comma left after
// the last entry is allowed in a braced list. Tests that loop over the result pick up a kind as
// soon as it is added to its list.
#define VITREL_KINDS(Type, LIST)                  \
    [] {                                          \
        using Enum = Type;                        \
        return std::vector<Type>{LIST(VITREL_TEST_KIND)}; \
    }()

// Loads the resources once per test and keeps the log text and the problem count, since the
// capture itself ends with SetUp. Only the first test below judges that count, so a stray warning
// fails one test and not all of them. A fatal failure in SetUp keeps the test body from running,
// so the bodies can use resources and entities without checking them again.
class GameplayContent : public ContentFiles {
protected:
    void SetUp() override {
        // The base goes first: it registers the types the load below needs.
        ContentFiles::SetUp();
        Engine::ScopedLogCapture log;
        auto request = Engine::Resources::LoadAsync<G::GameplayResources>(G::GameplayResources::kPath);
        // Blocks until the outstanding loads are finished, so the request can be read straight
        // away without running frames.
        Engine::Resources::WaitForAsyncLoads();
        ASSERT_TRUE(request->isDone());
        resources = request->Get<G::GameplayResources>();
        // Text and count are copied out before the next checks, so that a failed load can show its
        // log and later tests can read both.
        loadLog = log.Text();
        problems = log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning);
        ASSERT_NE(resources, nullptr) << loadLog;
        ASSERT_NE(resources->GameEntitiesResources, nullptr);
        entities = resources->GameEntitiesResources.get();
    }

    // The world the session controller plays for a mode (index 0 of the
    // story worlds for the two story modes).
    std::shared_ptr<G::WorldData> WorldFor(G::GameMode mode) const {
        const G::WorldsData& w = *resources->Worlds;
        switch (mode) {
            case G::GameMode::TimeAttack: return w.TimeAttackWorld();
            case G::GameMode::Endless: return w.EndlessWorld();
            case G::GameMode::Bonus: return w.BonusWorld();
            case G::GameMode::EndlessCoop: return w.EndlessCoopWorld();
            case G::GameMode::TimeAttackCoop: return w.TimeAttackCoopWorld();
            case G::GameMode::BossRush: return w.BossRush();
            // Classic and TimeTrail arrive here. So would a mode added without a case of its own,
            // and the test on modes and worlds would then fail, because story world 0 reports
            // Classic and not the new mode.
            default: return w.GetWorld(0);
        }
    }
    std::vector<std::shared_ptr<G::WorldData>> AllWorlds() const {
        // Copies the list of pointers, so the worlds appended below do not change the resources.
        // The worlds themselves are shared.
        std::vector<std::shared_ptr<G::WorldData>> all = resources->Worlds->Worlds();
        for (G::GameMode mode : VITREL_KINDS(G::GameMode, VITREL_GAME_MODES)) {
            // The two story modes are left out because WorldFor gives story world 0 for them,
            // which is already in the list.
            if (mode != G::GameMode::Classic && mode != G::GameMode::TimeTrail) all.push_back(WorldFor(mode));
        }
        return all;
    }

    // An entity template: GameEntityMono on the root, with its body and its
    // physical child, which is the first child (the one switched with
    // collisions) and carries a collider on a gameplay layer.
    static void ExpectEntityTemplate(const G::EntityTemplate& entity, const std::string& what) {
        // A fatal check in this helper returns from the helper only, so a caller's loop carries
        // on. The text in what tells the kinds apart in the messages.
        ASSERT_NE(entity, nullptr) << what;
        ASSERT_NE(entity->root(), nullptr) << what;
        auto* mono = entity->root()->GetComponent<G::GameEntityMono>();
        ASSERT_NE(mono, nullptr) << what;
        EXPECT_NE(mono->Rigidbody2D(), nullptr) << what;
        ASSERT_NE(mono->Physical(), nullptr) << what;
        // Guards GetChild(0) on the next line, which needs at least one child.
        ASSERT_GT(entity->root()->transform()->childCount(), 0) << what;
        EXPECT_EQ(entity->root()->transform()->GetChild(0)->gameObject(), mono->Physical()) << what;
        auto* collider = mono->Physical()->GetComponent<Engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << what;
        // Both ends are included: layers 8 and 16 pass, 7 and 17 fail.
        EXPECT_GE(collider->gameObject()->layer(), 8) << what;
        EXPECT_LE(collider->gameObject()->layer(), 16) << what;
        EXPECT_NE(mono->Visual(), nullptr) << what;
    }

    std::shared_ptr<G::GameplayResources> resources;
    // Borrowed from resources and not owned: it is valid only as long as resources holds the
    // asset.
    const G::GameEntitiesResources* entities = nullptr;
    std::string loadLog;
    int problems = 0;
};

TEST_F(GameplayContent, TheResourcesLoadWholeWithoutAProblem) {
    EXPECT_EQ(problems, 0) << loadLog;
    EXPECT_NE(resources->ParticlesResources, nullptr);
    EXPECT_NE(resources->WorldMonoPrefab, nullptr);
    EXPECT_NE(resources->LevelMonoPrefab, nullptr);
    EXPECT_NE(resources->AudioController, nullptr);
    ASSERT_NE(resources->Worlds, nullptr);
    ASSERT_NE(resources->EndlessWaves, nullptr);
    ASSERT_NE(resources->GameplaySettings, nullptr);
    EXPECT_NE(entities->BricksResources, nullptr);
    EXPECT_NE(entities->BallsResources, nullptr);
    EXPECT_NE(entities->FragmentsResources, nullptr);
    EXPECT_NE(entities->BatsResources, nullptr);
    EXPECT_NE(entities->WallsPitsResources, nullptr);
    EXPECT_NE(entities->PowerupsResources, nullptr);
    EXPECT_NE(entities->PredictionDot, nullptr);
}

TEST_F(GameplayContent, EveryKindHasItsDataAndAnEntityTemplate) {
    ASSERT_NE(entities->BricksResources, nullptr);
    const auto* brickNames = Engine::ContentRegistry::FindEnum(typeid(G::BrickType));
    ASSERT_NE(brickNames, nullptr);
    // Pins the number of registered brick names, so adding or removing a brick type means changing
    // this number too.
    EXPECT_EQ(brickNames->size(), 70u);
    // Pins the number behind one enumerator, so that a renumbering of the wall types shows up
    // here.
    EXPECT_EQ(static_cast<int>(G::WallType::Node_Wall_005), 6);

    for (G::BrickType type : VITREL_KINDS(G::BrickType, VITREL_BRICK_TYPES)) {
        const std::string what = G::ToString(type);
        const G::BrickData& data = entities->BricksResources->GetBrickResource(type);
        ExpectEntityTemplate(data.GameEntityMono, what);
        // The template's body is what importing this tuning makes of it.
        EXPECT_EQ(data._name, data.GameEntityMono->root()->name()) << what;
        // Together with the line above, three names have to agree: the data entry's, the template
        // root's and the enumerator's.
        EXPECT_EQ(data._name, what);
        const Engine::Rigidbody2D* body = data.GameEntityMono->root()->GetComponent<G::GameEntityMono>()->Rigidbody2D();
        ASSERT_NE(body, nullptr) << what;
        // The mass decides the body type: at or below the threshold the brick is kinematic, above
        // it dynamic. A mass equal to the threshold still counts as kinematic.
        const bool kinematic = data.Mass <= G::BrickData::kKinematicMass;
        EXPECT_EQ(body->bodyType(), kinematic ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic)
            << what;
        // A kinematic brick's body carries a fixed mass in place of the tuned one. The comparison
        // is exact, with no tolerance, as are those for the drags.
        EXPECT_EQ(body->mass(), kinematic ? G::BrickData::kKinematicBodyMass : data.Mass) << what;
        EXPECT_EQ(body->drag(), data.LinearDrag) << what;
        EXPECT_EQ(body->angularDrag(), data.AngularDrag) << what;
        // Continuous detection keeps a fast body from passing through a thin collider between two
        // physics steps.
        EXPECT_EQ(body->collisionDetectionMode(), Engine::CollisionDetectionMode2D::Continuous) << what;
        EXPECT_EQ(body->gravityScale(), 0.0f) << what;
        EXPECT_GT(data.InitialHp, 0) << what;
    }
    for (G::BallType type : VITREL_KINDS(G::BallType, VITREL_BALL_TYPES))
        ExpectEntityTemplate(entities->BallsResources->GetBallResource(type).GameEntityMono, G::ToString(type));
    for (G::PitType type : VITREL_KINDS(G::PitType, VITREL_PIT_TYPES)) {
        const G::PitData& pit = entities->WallsPitsResources->GetPit(type);
        // The pit was fetched by its type and must report the same type back, which catches data
        // filed under the wrong kind.
        EXPECT_EQ(pit.Type(), type);
        EXPECT_GT(pit.BallSpeed(), 0.0f);
        EXPECT_GT(pit.FragmentSpawnZone().width, 0.0f);
        ExpectEntityTemplate(pit.Entity(), G::ToString(type));
    }
    for (G::WallType type : VITREL_KINDS(G::WallType, VITREL_WALL_TYPES))
        ExpectEntityTemplate(entities->WallsPitsResources->GetWallPrefab(type), G::ToString(type));
    for (G::PowerupType type : VITREL_KINDS(G::PowerupType, VITREL_POWERUP_TYPES)) {
        auto powerup = entities->PowerupsResources->GetPowerup(type);
        ASSERT_NE(powerup, nullptr) << G::ToString(type);
        EXPECT_EQ(powerup->Type, type);
        ExpectEntityTemplate(powerup->Prefab, G::ToString(type));
    }
    const G::FragmentsResources& fragments = *entities->FragmentsResources;
    // The fragment templates are single fields with no kind list to walk, so they are named by
    // hand in the messages.
    ExpectEntityTemplate(fragments.FragmentData().Prefab(), "fragment");
    ExpectEntityTemplate(fragments.ShardPrefab(), "shard");
    ExpectEntityTemplate(fragments.ShardStormPrefab(), "shard storm");
    EXPECT_NE(fragments.ShardImpact(), nullptr);
    EXPECT_NE(fragments.ShardStormImpact(), nullptr);
    const G::BatsResources& bats = *entities->BatsResources;
    ExpectEntityTemplate(bats.Prefab, "bat");
    EXPECT_NE(bats._playerColorMaterial0, nullptr);
    EXPECT_NE(bats._playerColorMaterial1, nullptr);
    // Compares the pointers, not the colours: the two players must refer to two different material
    // assets.
    EXPECT_NE(bats._playerColorMaterial0, bats._playerColorMaterial1);
    EXPECT_NE(entities->BricksResources->GetGuster(), nullptr);
    EXPECT_NE(entities->BricksResources->GetVortex(), nullptr);
    EXPECT_NE(entities->BricksResources->GetTargetVisual(), nullptr);
    for (G::EffectsResourceType type : VITREL_KINDS(G::EffectsResourceType, VITREL_EFFECTS_RESOURCE_TYPES)) {
        auto it = resources->ParticlesResources->ResourceDictionary.find(type);
        // Fatal, because the end iterator must not be dereferenced on the next line.
        ASSERT_NE(it, resources->ParticlesResources->ResourceDictionary.end()) << G::ToString(type);
        EXPECT_NE(it->second, nullptr) << G::ToString(type);
        // Each effect also needs a capacity above zero in the gameplay settings, so an effect
        // added to the list needs an entry there as well as a resource.
        EXPECT_GT(resources->GameplaySettings->GetCapacityOfType(type), 0u) << G::ToString(type);
    }
}

// What the entity code asks of the templates' looks: a state it plays that
// the animator lacks plays nothing, a damage display without its material
// shows nothing, and a player material with no slot to go into is an error
// at every co-op type change.
TEST_F(GameplayContent, BrickAndBallTemplatesCarryTheStatesAndLooksTheirCodeUses) {
    for (G::BrickType type : VITREL_KINDS(G::BrickType, VITREL_BRICK_TYPES)) {
        const std::string what = G::ToString(type);
        const G::EntityTemplate& entity = entities->BricksResources->GetBrickResource(type).GameEntityMono;
        const auto* animator = entity->root()->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr) << what;
        // The 0 is the animator layer, so the states have to be in the first one.
        EXPECT_TRUE(animator->HasState(0, "Spawn")) << what;
        EXPECT_TRUE(animator->HasState(0, "FastSpawn")) << what;
        const Engine::MeshRenderer* damage = entity->root()->GetComponent<G::GameEntityMono>()->_damageableRenderer.get();
        ASSERT_NE(damage, nullptr) << what;
        ASSERT_NE(damage->sharedMaterial(), nullptr) << what;
        EXPECT_TRUE(damage->sharedMaterial()->HasProperty("Brick_1_Damage")) << what;
        // A mesh renderer draws the mesh held by the filter on the same object, so a material
        // alone would still show nothing.
        const auto* filter = damage->GetComponent<Engine::MeshFilter>();
        ASSERT_NE(filter, nullptr) << what;
        EXPECT_NE(filter->sharedMesh(), nullptr) << what;
    }
    for (G::BallType type : VITREL_KINDS(G::BallType, VITREL_BALL_TYPES)) {
        const std::string what = G::ToString(type);
        const G::EntityTemplate& entity = entities->BallsResources->GetBallResource(type).GameEntityMono;
        const auto* animator = entity->root()->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr) << what;
        EXPECT_TRUE(animator->HasState(0, "Win")) << what;
        const auto* changer = entity->root()->GetComponent<Vitrel::BallPlayerMatChanger>();
        ASSERT_NE(changer, nullptr) << what;
        EXPECT_NE(changer->_player0Mat, nullptr) << what;
        EXPECT_NE(changer->_player1Mat, nullptr) << what;
        EXPECT_NE(changer->_player0Mat, changer->_player1Mat) << what;
        ASSERT_FALSE(changer->_renderers.empty()) << what;
        for (const auto& renderer : changer->_renderers) {
            ASSERT_NE(renderer.get(), nullptr) << what;
            // The slot to replace must exist: an index of 1 needs at least two materials. The size
            // is cast to int so that both sides of the comparison are signed.
            EXPECT_GT(static_cast<int>(renderer->sharedMaterials().size()), changer->_matIndexToReplace) << what;
        }
        const G::Trail* trail = entity->root()->GetComponent<G::GameEntityMono>()->GetTrail();
        // This ball must have no trail. The continue skips the checks below, which would fail on
        // its null pointer.
        if (type == G::BallType::Node_Node_BallRetrieval_001) {
            EXPECT_EQ(trail, nullptr);
            continue;
        }
        ASSERT_NE(trail, nullptr) << what;
        ASSERT_NE(trail->_meshRenderer.get(), nullptr) << what;
        EXPECT_NE(trail->_meshRenderer->sharedMaterial(), nullptr) << what;
    }
}

// Every mode has its world, and the story worlds follow the importer's
// numbering: boss at 7 and world-clear bonus at 8, the last world's boss at 8.
TEST_F(GameplayContent, EveryModeHasAWorldAndTheStoryWorldsTheirBossAndBonusLevels) {
    for (G::GameMode mode : VITREL_KINDS(G::GameMode, VITREL_GAME_MODES)) {
        auto world = WorldFor(mode);
        ASSERT_NE(world, nullptr) << static_cast<int>(mode);
        const bool story = mode == G::GameMode::Classic || mode == G::GameMode::TimeTrail;
        // TimeTrail plays the Classic worlds, so its world reports Classic. Every other mode must
        // get a world marked with that mode itself.
        EXPECT_EQ(world->GameMode(), story ? G::GameMode::Classic : mode);
        // Story worlds need at least nine levels, the others at least two.
        EXPECT_GE(world->LevelCount(), story ? 9 : 2) << static_cast<int>(mode);
        EXPECT_NE(world->ScoresSection(), G::ScoresSection::Invalid);
        EXPECT_NE(world->WorldVisual(), nullptr);
    }
    const auto& story = resources->Worlds->Worlds();
    ASSERT_EQ(story.size(), 10u);
    for (int w = 0; w < 10; ++w) {
        const G::WorldData& world = *story[static_cast<size_t>(w)];
        EXPECT_EQ(world.WorldIndex(), w);
        EXPECT_EQ(world.IsLastWorld(), w == 9);
        ASSERT_EQ(world.LevelCount(), 9) << w;
        // Zero-based index of the boss level. For worlds 0 to 8 it is 7 and level 8 is the bonus;
        // for world 9 it is 8, which leaves that world without a bonus level.
        const int boss = w == 9 ? 8 : 7;
        for (int l = 0; l < 9; ++l) {
            const G::LevelData& level = *world.Level(l);
            const std::string at = "world " + std::to_string(w) + " level " + std::to_string(l);
            EXPECT_EQ(level.ShowBossBar(), l == boss) << at;
            EXPECT_EQ(level.LevelBat().IsBonusLevel(), l == 8 && w != 9) << at;
            char key[32];
            // The boss case has to come first, because in world 9 level 8 is the boss and must not
            // get the bonus key. The numbers in the keys start at 1: world 0 level 7 gives
            // BOSS_01_NAME, world 9 level 8 gives BOSS_10_NAME, and level 0 of any world gives
            // LEVEL_001_NAME.
            if (l == boss) std::snprintf(key, sizeof key, "BOSS_%02d_NAME", w + 1);
            else if (l == 8) std::snprintf(key, sizeof key, "WORLD_CLEAR_BONUS");
            else std::snprintf(key, sizeof key, "LEVEL_%03d_NAME", l + 1);
            EXPECT_EQ(level.Title(), key) << at;
        }
    }
}

// What the level builder and the endless controller will look up: every

// The fights look for their own bricks: each story world's boss level holds
// its boss's health brick, and boss-rush level i is world i's fight. The
// flower's pre-spawn is keyed to world 5 level 7 and boss-rush level 5, and
// the second bad bat's outro to the last world.
TEST_F(GameplayContent, EachBossFightsInItsWorldAndAtItsBossRushLevel) {
    using B = G::BrickType;
    // The order matters: entry w belongs to story world w and equally to boss-rush level w, and
    // the loop below uses one index for both.
    const B health[10] = {B::Node_BadBatFirst_001,   B::Node_Brick_009,        B::Node_Octopus_006,
                          B::Node_XenonMother_001,   B::Node_ElectricAvenue_001, B::Node_Flower_001,
                          B::Node_FreezeBoss_004,    B::Node_SteamBoss_004,    B::Node_ClockBoss_001,
                          B::Node_BadBat_003};
    // Stops at the first brick of the wanted type. A level without bricks gives false.
    auto holds = [](const G::LevelData& level, B type) {
        for (const auto& brick : level.Bricks)
            if (brick->BrickType == type) return true;
        return false;
    };
    const auto& story = resources->Worlds->Worlds();
    const auto rush = resources->Worlds->BossRush();
    ASSERT_NE(rush, nullptr);
    // Fatal, because the loop reads boss-rush levels 0 to 9.
    ASSERT_EQ(rush->LevelCount(), 10);
    for (int w = 0; w < 10; ++w) {
        const G::WorldData& world = *story[static_cast<size_t>(w)];
        // Picks the boss level as the title test does: index 8 in the last world, 7 in the others.
        EXPECT_TRUE(holds(*world.Level(w == 9 ? 8 : 7), health[w])) << "world " << w;
        EXPECT_TRUE(holds(*rush->Level(w), health[w])) << "boss-rush level " << w;
        EXPECT_TRUE(rush->Level(w)->ShowBossBar()) << "boss-rush level " << w;
    }
}
// placed kind has its data, joints join bricks of their level, waves draw
// only brick sets the endless-like worlds have.
TEST_F(GameplayContent, LevelsAndWavesOnlyNameWhatTheResourcesHold) {
    for (const auto& world : AllWorlds()) {
        for (const auto& level : world->Levels()) {
            const std::string at = world->TitleKey() + " / " + level->_name;
            ASSERT_NE(level->LevelWall, nullptr) << at;
            ASSERT_NE(level->LevelPit, nullptr) << at;
            // A throw from the lookup is recorded as a failure naming the level, and the remaining
            // levels are still checked.
            EXPECT_NO_THROW(entities->WallsPitsResources->GetWallPrefab(level->LevelWall->WallType())) << at;
            EXPECT_NO_THROW(entities->WallsPitsResources->GetPit(level->LevelPit->Type())) << at;
            EXPECT_FALSE(level->Bricks.empty()) << at;
            // Starts empty for each level: ids must be unique within a level but may come back in
            // another.
            std::set<int> ids;
            for (const auto& brick : level->Bricks) {
                EXPECT_NO_THROW(entities->BricksResources->GetBrickResource(brick->BrickType)) << at;
                // The second member of insert's result is false if the id was already there, so
                // ids 1, 2, 2 fail at the third brick.
                EXPECT_TRUE(ids.insert(brick->Id).second) << at << " repeats brick id " << brick->Id;
            }
            for (const auto& ball : level->Balls) EXPECT_NO_THROW(entities->BallsResources->GetBallResource(ball->BallType()));
            for (const auto& joint : level->RevoluteJoints) {
                // Works because the loop over the bricks has already collected all ids of the
                // level. A joint naming a brick of another level fails.
                EXPECT_TRUE(ids.count(joint->Instance1Id) && ids.count(joint->Instance2Id)) << at;
                // Equal limits are allowed; only a lower limit above the upper one fails.
                EXPECT_LE(joint->LowerAngle, joint->UpperAngle) << at;
            }
            for (const auto& joint : level->DistanceJoints)
                EXPECT_TRUE(ids.count(joint->Instance1Id) && ids.count(joint->Instance2Id)) << at;
            // Strict on both axes, so a clear zone with no width or no height fails, and so does
            // one with its corners swapped.
            EXPECT_LT(level->ClearZoneStart.x, level->ClearZoneEnd.x) << at;
            EXPECT_LT(level->ClearZoneStart.y, level->ClearZoneEnd.y) << at;
        }
    }
    for (G::GameMode mode : {G::GameMode::Endless, G::GameMode::EndlessCoop, G::GameMode::TimeAttack,
                             G::GameMode::TimeAttackCoop}) {
        const G::WorldData& world = *WorldFor(mode);
        for (const auto& level : world.Levels()) {
            EXPECT_FALSE(level->RevoluteJoints.empty()) << level->_name;
            EXPECT_FALSE(level->DistanceJoints.empty()) << level->_name;
        }
    }
    const G::EndlessWaves& waves = *resources->EndlessWaves;
    EXPECT_GE(waves.Waves().size(), 6u);
    EXPECT_EQ(waves._warmupWaves, 2);
    for (const auto& wave : waves.Waves()) {
        // Only a wave with a positive length has to name brick sets; one of length 0 may leave its
        // list empty.
        if (wave->WaveLength() > 0) {
            EXPECT_FALSE(wave->BrickSetIds().empty()) << wave->Name();
        }
        // A brick set id is held against the level count of each of the four worlds, so the one
        // with the fewest levels sets the limit. With 9 levels there, ids 0 to 8 would pass.
        for (int32_t set : wave->BrickSetIds()) {
            for (G::GameMode mode : {G::GameMode::Endless, G::GameMode::EndlessCoop, G::GameMode::TimeAttack,
                                     G::GameMode::TimeAttackCoop})
                EXPECT_LT(set, WorldFor(mode)->LevelCount()) << wave->Name();
            // The upper bound alone would let a negative id through, so the lower one is checked
            // separately.
            EXPECT_GE(set, 0) << wave->Name();
        }
    }
}

#undef VITREL_KINDS
#undef VITREL_TEST_KIND

}  // namespace
}  // namespace Corvane::Core
