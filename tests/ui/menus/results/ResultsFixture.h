#pragma once
// The shipped results screen over a real world: the game's content and
// English strings, the play session on the world flow's recording input,
// sound, rumble, achievements and leaderboard cache, the shipped actions
// context and UI data behind a screen stack. A test plays a world to its end
// (the last level cleared in game, or a level failed), pushes the screen with
// one of the shipped variants and drives the clips' events itself: the
// screen's animators get controllers with the shipped triggers and no clips,
// so nothing moves unless the test says.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "core/ConfigManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/ScoreControllerFacade.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldProgressController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/FrameEventsProvider.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "ui/menus/results/ResultsScreen.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace ResultsTest {

using namespace TitleTest;
using Vitrel::Gameplay::GameMode;
using Vitrel::UI::ResultsScreen;
using Vitrel::UI::Data::VitrelUIId;
using Content = Vitrel::UI::Data::Content::ResultsContentData;

class ResultsScene : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        // The world flow's physics, clock and seeds.
        Engine::PhysicsLayers::ResetToDefaults();
        Engine::Physics2D::ResetSettings();
        Engine::Time::SetFixedDeltaTime(0.02f);
        Base::Random::InitState(42);
        Vitrel::Gameplay::Bat::SeedRandom(7);
        // The shipped configuration (the fonts' list among it), with the
        // bats' steering tuning when it holds none.
        auto configs = Corvane::Core::ConfigManager::Instance();
        ASSERT_NE(configs, nullptr);
        if (!configs->GetConfig<Vitrel::Gameplay::GameplayConfig>())
            configs->SetConfig(std::make_shared<Vitrel::Gameplay::GameplayConfig>());
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio({});
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        hub = GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        audio = Engine::Resources::Load<Vitrel::Audio::AudioControllerProvider>("Audio/AudioControllerProvider");
        if (audio) audio->SetController(&sounds);
        time = std::make_unique<Vitrel::Gameplay::TimeControllerTimeScale>(*hub);
        // A new player's document: world 1 open and told, the rate offer due.
        progression.ProgressionData->ToDefault();
        progression.ProgressionData->SetIsDirty(false);
        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        uiData = Engine::Resources::Load<Vitrel::UI::Data::UIData>("UI/Data/UIData");
        ASSERT_TRUE(actions && uiData) << log->Text();
        session = std::make_unique<Vitrel::Gameplay::GameplaySessionController>(
            hub, &gameInput, time.get(), playsThroughUI ? uiData.get() : nullptr, &progression, &achievements, &sounds,
            leaderboards, &rumble);
        session->OnWorldCreated.Add([this](Vitrel::Gameplay::WorldController& created) {
            created.LevelCreated.Add([this] { ++levelsBuilt; });
        });

        screens = std::make_shared<Vitrel::UI::DummyUIManager>(&provider, playsThroughUI ? &progression : nullptr,
                                                              nullptr, services);
        screens->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(uiData), canvas->transform());
        actions->SetManager(screens.get());
        actions->SetGameplaySessionController(session.get());
        actions->SetInputManager(&gameInput);
        actions->SetAudioController(&sounds);
        actions->SetTimeController(time.get());
    }
    void TearDown() override {
        // The screens close as the stack closes them, letting go of the input.
        if (ResultsScreen* open = shown.get()) {
            open->Deactivate(Mirel::UI::Data::DeactivateMode::Input);
            Engine::Ref<Engine::GameObject> object(open->gameObject());
            open->Close([object] {
                if (object) Engine::Object::Destroy(object.get());
            });
            Frames(2);
        }
        if (session && session->WorldController()) session->EndGameplay(true);
        Frames(1);
        if (actions) {
            actions->SetManager(nullptr);
            actions->SetGameplaySessionController(nullptr);
            actions->SetInputManager(nullptr);
            actions->SetAudioController(nullptr);
            actions->SetTimeController(nullptr);
        }
        screens.reset();
        session.reset();
        time.reset();
        if (audio) audio->SetController(nullptr);
        Engine::Physics2D::ResetSettings();
        Corvane::Core::ConfigManager::s_instance.reset();
        Engine::Resources::UnloadAll();
        TitleScene::TearDown();
    }

    // Frames of the world flow's length until `done` holds, at most `limit`.
    bool Play(const std::function<bool()>& done, int limit = 2400) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            app->RunFrames(1, 1.0 / 60.0);
        }
        return done();
    }
    Vitrel::Gameplay::WorldController* World() const { return session->WorldController(); }
    Vitrel::Gameplay::Levels::WorldProgressController* Progress() const { return session->ProgressController(); }
    Vitrel::Gameplay::Levels::LevelController* Level() const {
        return Progress() ? Progress()->CurrentLevelController() : nullptr;
    }
    Vitrel::Gameplay::GameplayProgressionData& Data() { return *progression.ProgressionData; }

    using StartingParams = Vitrel::Gameplay::GameplaySessionController::WorldStartingParams;
    // A start of `mode` at `level` of `world`, carrying a run total of
    // `carried` from earlier worlds when it is above 0.
    static std::shared_ptr<StartingParams> Params(GameMode mode, int world, int level, int64_t carried = 0) {
        auto params = std::make_shared<StartingParams>();
        params->GameMode = mode;
        params->WorldIndex = world;
        params->LevelIndex = level;
        if (carried > 0) {
            auto stats = std::make_shared<Vitrel::Gameplay::GameStatistics>();
            stats->SetTotalScore(carried);
            params->PrevWorldData = std::make_shared<Vitrel::Gameplay::PrevWorldData>(stats, -1, std::vector<float>{});
        }
        return params;
    }
    // Counts every bonus line into the total, as the clips would, up to the carousel.
    void TallyToCarousel() {
        for (int guard = 0; guard < 20 && !results->BonusesComplete(); ++guard) {
            results->AddBonusToScore();
            results->PopulateNextBonus();
        }
        ASSERT_TRUE(results->BonusesComplete());
    }

    // A menu start, played up to its level's objects.
    bool Start(GameMode mode, int worldIndex, int levelIndex) {
        return Start(Params(mode, worldIndex, levelIndex));
    }
    bool Start(std::shared_ptr<StartingParams> params) {
        if (!Play([&] { return session->Resources() != nullptr; })) return false;
        params->EndCallback = [this] { journal.push_back("EndCallback"); };
        const int before = levelsBuilt;
        session->StartWorld(std::move(params));
        return Play([&] { return levelsBuilt > before; });
    }
    std::vector<std::shared_ptr<Vitrel::Gameplay::Brick>> Objectives() const {
        std::vector<std::shared_ptr<Vitrel::Gameplay::Brick>> bricks;
        if (!Level() || !Level()->LevelEntitiesController()) return bricks;
        for (const auto& entity : Level()->LevelEntitiesController()->BricksController().SpawnedReadonly())
            if (entity->IsLevelObjective())
                if (auto brick = std::dynamic_pointer_cast<Vitrel::Gameplay::Brick>(entity)) bricks.push_back(brick);
        return bricks;
    }
    // Plays each built level and meets its goal in game (its objective
    // bricks broken, a bonus level's balls lost) until the world's result.
    bool CompleteWorld(int levels = 9) {
        for (int level = 0; level < levels; ++level) {
            if (World()->CompleteData().has_value()) return true;
            const int before = levelsBuilt;
            Progress()->StartGameplay();
            app->RunFrames(1, 1.0 / 60.0);
            if (Progress()->CurrentIsBonusLevel()) {
                for (const auto& ball : Level()->LevelEntitiesController()->BallsController().SpawnedReadonly())
                    ball->Destroy(true);
            } else {
                for (const auto& brick : Objectives()) {
                    brick->SetIsIndestructible(false);
                    brick->Destroy(true);
                }
            }
            if (!Play([&] { return World()->CompleteData().has_value() || levelsBuilt > before; })) return false;
        }
        return World()->CompleteData().has_value();
    }
    // Plays the level a moment, breaks one objective brick for some score
    // and fails the level.
    bool FailLevel() {
        Progress()->StartGameplay();
        app->RunFrames(2, 1.0 / 60.0);
        // A damage dealer that breaks any brick in one hit, as a ball would.
        struct Hammer final : Vitrel::Gameplay::IDamageDealer {
            int DamageAmount() const override { return 1000000; }
        } hammer;
        std::vector<std::shared_ptr<Vitrel::Gameplay::Brick>> bricks = Objectives();
        if (bricks.size() > 1) bricks.front()->HitBrick(&hammer);
        app->RunFrames(2, 1.0 / 60.0);
        Level()->LevelFailsController()->AllGoalsReached();
        return Play([&] { return World() && World()->IsLevelFailed(); }, 120);
    }

    // A controller with the shipped triggers and parameters and no clips:
    // the test calls the events.
    static std::shared_ptr<Engine::AnimatorController> Silent(const std::shared_ptr<Engine::RuntimeAnimatorController>& shipped) {
        auto controller = std::make_shared<Engine::AnimatorController>();
        if (auto* original = dynamic_cast<Engine::AnimatorController*>(shipped.get()))
            controller->parameters = original->parameters;
        Engine::AnimatorState idle;
        idle.name = "Idle";
        Engine::AnimatorControllerLayer layer;
        layer.name = "Silent";
        layer.states = {idle};
        controller->layers = {layer};
        return controller;
    }

    // The shipped variant `name`, pushed as the world-end actions push it.
    ResultsScreen* Open(const std::string& name, bool silent = true) {
        content = Engine::Resources::Load<Content>("UI/Data/Results/" + name);
        EXPECT_NE(content, nullptr) << log->Text();
        if (!content) return nullptr;
        auto view = std::make_shared<Vitrel::UI::Data::UIViewData>(content, Mirel::UI::Data::ModalType::NonModal);
        screens->Push(Vitrel::UI::Data::UIIdConverter::ToId(VitrelUIId::Results), view);
        results = dynamic_cast<ResultsScreen*>(screens->GetCurrentUi().Controller);
        shown = results;
        EXPECT_NE(results, nullptr) << log->Text();
        if (results && silent) {
            results->m_regularController = Silent(results->m_regularController);
            results->m_gameOverController = Silent(results->m_gameOverController);
            if (Engine::Animator* counter = results->m_creditCounterAnimator.get())
                counter->SetRuntimeAnimatorController(
                    Silent(counter->runtimeAnimatorController()));
        }
        return results;
    }

    static std::string Text(const Engine::Ref<Corvane::UI::SmartText>& label) {
        return label ? Base::Utf16ToUtf8(label->text()) : std::string("(none)");
    }
    static std::string Key(const Engine::Component* binding) {
        auto* b = dynamic_cast<const Corvane::UI::Localisation::LocaliseTextBase*>(binding);
        return b ? b->Key() : std::string("(none)");
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Interactable(const Engine::Component* c) {
        auto* button = c ? c->gameObject()->GetComponent<Corvane::UI::SuperButton>() : nullptr;
        return button && button->interactable();
    }
    // A line of the game's log categories or of the engine's log holds `text`.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return EngineLogHas(text);
    }
    Vitrel::Gameplay::ScoreControllerFacade* Scores() const {
        return dynamic_cast<Vitrel::Gameplay::ScoreControllerFacade*>(session->ScoreController());
    }

    std::vector<int> Funnel() const {
        std::vector<int> steps;
        for (const auto& [step, text] : funnel) steps.push_back(step);
        return steps;
    }

    // Records a run of the loaded variant's action set `name` in the journal
    // instead of its game-flow actions, which need a world on the play screen.
    void Record(const std::string& name) {
        auto* set = content ? const_cast<Content::ActionSet*>(content->GetActionSet(name)) : nullptr;
        ASSERT_NE(set, nullptr) << name;
        set->Actions = {Act(name.c_str())};
    }
    // Starts a classic world at its last level and plays it to its result.
    bool FinishStoryWorld(int world = 0) { return Start(GameMode::Classic, world, 8) && CompleteWorld(); }

    int levelsBuilt = 0;
    // Set before SetUp: the worlds see the UI data, so their HUD runs the
    // shipped world-end actions, and the menus see the progression.
    bool playsThroughUI = false;
    // The leaderboard cache the session's worlds use; a test may bring its own before SetUp.
    Vitrel::IScoresHolder* leaderboards = &holder;
    Vitrel::FrameEventsProvider* hub = nullptr;
    std::shared_ptr<Vitrel::Audio::AudioControllerProvider> audio;
    std::unique_ptr<Vitrel::Gameplay::TimeControllerTimeScale> time;
    WorldFlowTest::RecordingInputManager gameInput;
    WorldFlowTest::FlowAchievements achievements;
    BrickTest::RumbleRecorder rumble;
    Vitrel::Gameplay::Testing::RecordingScoresHolder holder;
    Vitrel::Gameplay::GameplayProgression progression;
    std::unique_ptr<Vitrel::Gameplay::GameplaySessionController> session;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    std::shared_ptr<Vitrel::UI::Data::UIData> uiData;
    std::shared_ptr<Vitrel::UI::DummyUIManager> screens;
    std::shared_ptr<Content> content;
    ResultsScreen* results = nullptr;
    Engine::Ref<ResultsScreen> shown;
};

}  // namespace ResultsTest
