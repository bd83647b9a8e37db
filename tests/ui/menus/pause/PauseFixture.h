#pragma once
// The shipped pause menu over the game's content and localisation, with
// the real input manager (its system lock) behind the shared actions
// context and the first-play tutorial known to the tutorial runner.
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "ui/menus/pause/PauseScreen.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/data/PauseContentData.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/tutorial/TutorialFixture.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace PauseTest {

using namespace TitleTest;
using Vitrel::UI::PauseScreen;
using Vitrel::UI::Data::Content::PauseContentData;

class PauseMenu : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        hub = GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        time = std::make_unique<Vitrel::Gameplay::TimeControllerTimeScale>(*hub);
        inputManager = std::make_unique<Vitrel::Input::InputManager>(*hub, *time, nullptr);
        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_NE(actions, nullptr);
        actions->SetInputManager(inputManager.get());
        tutorials = GameObject::Create("Tutorials")->AddComponent<Corvane::Tutorial::TutorialManager>();
        tutorials->Initialise(
            Corvane::Tutorial::Test::MakeFile({Corvane::Tutorial::Test::MakeTutorial(PauseScreen::FirstPlayTutorial, {})}),
            nullptr);
    }
    void TearDown() override {
        if (actions) actions->SetInputManager(nullptr);
        Engine::Resources::UnloadAll();
        inputManager.reset();
        time.reset();
        TitleScene::TearDown();
    }

    // The shipped pause menu with the named content, opened as the manager
    // opens it, in this frame.
    PauseScreen* Open(const std::string& contentName = "PauseContent") {
        auto shipped = Engine::Resources::Load<Engine::Template>("UI/Screens/Pause/Pause");
        auto pauseContent = Engine::Resources::Load<PauseContentData>("UI/Screens/Pause/" + contentName);
        EXPECT_TRUE(shipped && pauseContent) << log->Text();
        if (!shipped || !pauseContent) return nullptr;
        GameObject* root = shipped->Instantiate(canvas->transform());
        auto* pause = root->GetComponent<PauseScreen>();
        EXPECT_NE(pause, nullptr);
        if (!pause) return nullptr;
        pause->Init(pauseContent);
        pause->SetContext(context);
        pause->Activate();
        pause->Show();
        return pause;
    }
    // A line of the game's log categories or of the engine's log holds `text`.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return EngineLogHas(text);
    }
    bool Shown(const Engine::Ref<GameObject>& object) const { return object && object->activeSelf(); }

    Vitrel::FrameEventsProvider* hub = nullptr;
    std::unique_ptr<Vitrel::Gameplay::TimeControllerTimeScale> time;
    std::unique_ptr<Vitrel::Input::InputManager> inputManager;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    Corvane::Tutorial::TutorialManager* tutorials = nullptr;
};

}  // namespace PauseTest
