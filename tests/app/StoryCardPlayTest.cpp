// The main road from the mode carousel into play, with the game's content
// and wiring: the story card's press runs its actions through the game's
// screen manager and actions context, the session builds the first story
// world, and its level becomes playable once, after the HUD's start label.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameContent.h"
#include "engine/animation/Animation.h"
#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "tests/gameplay/session/SessionFixture.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/VitrelUIId.h"
#include "ui/screens/hud/HUDLevelLabelUI.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI::Test {
namespace {

using Data::UIIdConverter;
using Data::VitrelUIId;

class StoryCard : public SessionTest::SessionFlow {
protected:
    StoryCard() {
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
    }
    ~StoryCard() override {
        if (session && session->WorldController()) session->EndGameplay(true);
        if (context) {
            context->SetManager(nullptr);
            context->SetGameplaySessionController(nullptr);
            context->SetCoroutineProvider(nullptr);
        }
        app.RunFrames(1, kFrame);
    }

    HUDLevelLabelUI* Label() const {
        Gameplay::WorldController* world = session->WorldController();
        auto* hud = world && world->WorldMono() ? dynamic_cast<HUDMainCanvas*>(world->WorldMono()->HUDMain()) : nullptr;
        return hud ? hud->HUDLevelLabel() : nullptr;
    }

    void Listen(Gameplay::WorldController& created) {
        ++worldsCreated;
        created.LevelCreated.Add([this] { ++levelsCreated; });
        created.LevelStarted.Add([this](bool) {
            ++started;
            HUDLevelLabelUI* label = Label();
            labelDoneAtStart = label && !label->m_container->activeSelf() &&
                               !(label->m_animation && label->m_animation->isPlaying());
        });
    }

    std::shared_ptr<Data::UIData> uiData;
    std::shared_ptr<Actions::UIActionsContext> context;
    std::shared_ptr<Data::ModeMenuItemData> card;
    Engine::GameObject* canvas = nullptr;
    std::shared_ptr<DummyUIManager> manager;
    int started = 0;
    bool labelDoneAtStart = false;
};

TEST_F(StoryCard, StartsTheFirstStoryWorldAndItsLevelOnceAfterTheStartLabel) {
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(WaitResources());
    card->Submit();
    EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), VitrelUIId::GameplayMain);

    ASSERT_TRUE(WaitLevel()) << log.Text();
    ASSERT_NE(Label(), nullptr) << "the world template's HUD is bound";
    EXPECT_EQ(session->WorldController()->WorldData().WorldIndex(), 0);
    bool labelShown = false;
    ASSERT_TRUE(RunUntil([&] {
        labelShown = labelShown || Label()->m_container->activeSelf();
        return started > 0;
    })) << log.Text();
    EXPECT_TRUE(labelShown) << "play started without the start label";
    EXPECT_TRUE(labelDoneAtStart) << "play started while the label still showed";

    app.RunFrames(600, kFrame);
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace Vitrel::UI::Test
