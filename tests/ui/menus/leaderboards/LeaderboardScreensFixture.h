#pragma once
// The shipped leaderboard screens over the game's content and English
// table, with an event system and the real leaderboard service behind the
// fake backend. Frames poll the backend's sockets once each.
#include <memory>
#include <string>

#include "ScoresBackend.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

namespace LeaderboardScreensTest {

using namespace TitleTest;

class LeaderboardScreens : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        events = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        // The first scene's pool, from which the grids take their rows.
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        scores.Start();
        provider.one = &stick;
        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_NE(actions, nullptr);
        actions->SetAudioController(&sounds);
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, &scores.progression, scores.service.get(), services);
        Vitrel::UI::Data::Content::LeaderboardsMenuData::SetCurrentBoardType(Vitrel::Gameplay::ScoresSection::Invalid);
        Vitrel::Input::InputManager::LastActiveInputType.clear();
    }
    void TearDown() override {
        // Every screen goes while the inputs and services it holds are still here.
        if (root) Engine::Object::DestroyImmediate(root);
        root = nullptr;
        while (canvas->transform()->childCount() > 0)
            Engine::Object::DestroyImmediate(canvas->transform()->GetChild(0)->gameObject());
        Step(1);
        scores.Stop();
        if (actions) actions->SetAudioController(nullptr);
        Vitrel::Input::InputManager::LastActiveInputType.clear();
        Engine::Resources::UnloadAll();
        TitleScene::TearDown();
    }

    // Frames of 20 ms, each after one poll of the backend's sockets.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scores.Poll();
            app->RunFrames(1, 0.02);
        }
    }
    void RunFor(double seconds) { Step(static_cast<int>(seconds / 0.02 + 0.5)); }
    // Until `done` holds or ten simulated seconds have passed.
    template <typename F>
    bool StepUntil(F done) {
        for (int i = 0; i < 500 && !done(); ++i) Step();
        return done();
    }

    // The shipped template instantiated on the canvas and opened as the
    // manager opens a screen; input is live from the next frame.
    template <typename Screen, typename Content>
    Screen* Open(const std::string& templatePath, const std::string& contentPath, std::shared_ptr<Content>& data) {
        auto shipped = Engine::Resources::Load<Engine::Template>(templatePath);
        data = Engine::Resources::Load<Content>(contentPath);
        EXPECT_TRUE(shipped && data) << templatePath;
        if (!shipped || !data) return nullptr;
        root = shipped->Instantiate(canvas->transform());
        auto* screen = root->GetComponent<Screen>();
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->Init(data);
        screen->SetContext(context);
        screen->Activate();
        screen->Show();
        Step(1);
        return screen;
    }

    static void UseKeyboard(bool keyboard) {
        Vitrel::Input::InputManager::LastActiveInputType[0] =
            keyboard ? Vitrel::ActiveInputType::Keyboard : Vitrel::ActiveInputType::Controller;
    }
    static std::string TextOf(const Engine::Ref<Corvane::UI::SmartText>& text) {
        return text ? Base::Utf16ToUtf8(text->text()) : std::string("<none>");
    }

    ScoresBackend scores;
    StickInput stick;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    Engine::EventSystem* events = nullptr;
    GameObject* root = nullptr;
};

}  // namespace LeaderboardScreensTest
