#pragma once
// The shipped game's story road, headless: the play session over the game's
// content with the game's UI data and actions context, its screens pushed on
// a recording screen manager, so the worlds' HUDs run their start labels and
// game-over flow as in the game. The player has played before (the
// first-play tutorial is done) unless a test says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/BallsController.h"
#include "tests/gameplay/session/SessionFixture.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/hud/HUDLevelLabelUI.h"
#include "ui/screens/hud/HUDMainCanvas.h"
#include "support/FirstPlayTutorial.h"

namespace Vitrel::UI::Test {

class StoryRoad : public SessionTest::SessionFlow {
protected:
    StoryRoad() {
        RegisterGameContent();
        uiData = Engine::Resources::Load<Data::UIData>("UI/Data/UIData");
        context = Engine::Resources::Load<Actions::UIActionsContext>("UI/ActionsContext");
        card = Engine::Resources::Load<Data::ModeMenuItemData>("UI/Screens/ModeMenu/Cards/Story");
        if (!uiData || !context || !card) {
            ADD_FAILURE() << "the UI content did not load:\n" << log.Text();
            return;
        }
        // The session as the game builds it: with the UI data its worlds'
        // HUDs bind their display actions from.
        session = std::make_unique<Gameplay::GameplaySessionController>(
            hub, &input, time.get(), uiData.get(), &progression, &achievements, &sound, &holder, &rumble);
        session->OnWorldCreated.Add([this](Gameplay::WorldController& created) { Listen(created); });
        canvas = Engine::GameObject::Create("UICanvas");
        manager = std::make_shared<DummyUIManager>(nullptr, nullptr, nullptr, nullptr);
        manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(uiData), canvas->transform());
        context->SetManager(manager.get());
        context->SetCoroutineProvider(hub);
        context->SetTimeController(time.get());
        context->SetInputManager(&input);
        context->SetRumbleController(&rumble);
        context->SetAudioController(&sound);
        context->SetGameplaySessionController(session.get());
        firstPlay.emplace(true);
    }
    // A first boot (not done) makes the story card play the intro first.
    void SetFirstPlayDone(bool done) { firstPlay->SetDone(done); }
    ~StoryRoad() override {
        if (session && session->WorldController()) session->EndGameplay(true);
        if (context) {
            context->SetManager(nullptr);
            context->SetGameplaySessionController(nullptr);
            context->SetCoroutineProvider(nullptr);
        }
        app.RunFrames(1, kFrame);
    }

    Gameplay::LevelEntitiesController& Entities() const { return *SessionLevel()->LevelEntitiesController(); }
    std::shared_ptr<Gameplay::Ball> FirstBall() const {
        for (const auto& entity : Entities().BallsController().SpawnedReadonly())
            if (auto ball = std::dynamic_pointer_cast<Gameplay::Ball>(entity); ball && !ball->IsDestroying())
                return ball;
        return nullptr;
    }
    // Sends the ball from `from` along `direction` at its own speed.
    static void Throw(Gameplay::Ball& ball, Engine::Vector2 from, Engine::Vector2 direction) {
        const float speed = ball.Speed > 0 ? ball.Speed : 60.0f;
        Engine::Rigidbody2D* body = ball.Rigidbody2D();
        body->SetPosition(from);
        body->SetVelocity({direction.x * speed, direction.y * speed});
    }

    HUDLevelLabelUI* Label() const {
        Gameplay::WorldController* world = session->WorldController();
        auto* hud = world && world->WorldMono() ? dynamic_cast<HUDMainCanvas*>(world->WorldMono()->HUDMain()) : nullptr;
        return hud ? hud->HUDLevelLabel() : nullptr;
    }

    // Counts the worlds and levels built and the levels started.
    virtual void Listen(Gameplay::WorldController& created) {
        ++worldsCreated;
        created.LevelCreated.Add([this] { ++levelsCreated; });
        created.LevelStarted.Add([this](bool) { ++started; });
    }

    std::shared_ptr<Data::UIData> uiData;
    std::shared_ptr<Actions::UIActionsContext> context;
    std::shared_ptr<Data::ModeMenuItemData> card;
    Engine::GameObject* canvas = nullptr;
    std::shared_ptr<DummyUIManager> manager;
    std::optional<Tests::FirstPlayTutorial> firstPlay;
    int started = 0;
};

}  // namespace Vitrel::UI::Test
