#pragma once
// The shipped main menu over the game's content and localisation, with the
// real profile manager on the platform's stand-in SDK (player "gamer1")
// and no backend in the scene: a sign-in gives up after 2 s of real time,
// as it does without a network. The title fixture supplies the player's
// menu input, the sounds and the funnel steps.
#include <memory>
#include <string>

#include "core/NetworkState.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlatformSdkStandIn.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/EventSystem.h"
#include "platform/profiles/MultiProfileManager.h"
#include "platform/sdk/SdkProvider.h"
#include "ui/menus/mainmenu/MainMenuScreen.h"
#include "ui/menus/mainmenu/UserNameField.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/tutorial/TutorialFixture.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace MainMenuTest {

using namespace TitleTest;
using Vitrel::MultiProfileManager;
using Vitrel::UI::MainMenuScreen;
using Vitrel::UI::UserNameField;

class MainMenu : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

        // The SDK of this test's bridge, its events pumped by the provider.
        Lumora::Games::SdkProvider::ResetForTests();
        GameObject::Create("SdkProvider")->AddComponent<Lumora::Games::SdkProvider>();
        auto bridge = std::dynamic_pointer_cast<Engine::InProcessJavaBridge>(Engine::JavaBridge::CurrentShared());
        ASSERT_NE(bridge, nullptr);
        standIn = Engine::PlatformSdkStandIn::Find(*bridge);
        ASSERT_NE(standIn, nullptr);
        profiles = MultiProfileManager::Instance();
        auto profile = profiles->Initialise(services);
        RunUntilDone(profile);
        ASSERT_NE(profile.Result(), nullptr);
        tutorials = GameObject::Create("Tutorials")->AddComponent<Corvane::Tutorial::TutorialManager>();
        tutorials->Initialise(
            Corvane::Tutorial::Test::MakeFile({Corvane::Tutorial::Test::MakeTutorial(MainMenuScreen::FirstPlayTutorial, {})}),
            nullptr);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        MultiProfileManager::Destroy();
        Lumora::Games::SdkProvider::ResetForTests();
        TitleScene::TearDown();
    }

    // The shipped menu, opened as the manager opens it; its input is live
    // from the next frame.
    void Open() {
        auto shipped = Engine::Resources::Load<Engine::Template>("UI/Screens/MainMenu/MainMenu");
        menuContent = Engine::Resources::Load<Vitrel::UI::Data::Content::GenericContentData>(
            "UI/Screens/MainMenu/MainMenuContent");
        ASSERT_TRUE(shipped && menuContent) << log->Text();
        root = shipped->Instantiate(canvas->transform());
        menu = root->GetComponent<MainMenuScreen>();
        ASSERT_NE(menu, nullptr);
        nameField = root->GetComponentInChildren<UserNameField>(true);
        ASSERT_NE(nameField, nullptr);
        menu->Init(menuContent);
        menu->SetContext(context);
        menu->Activate();
        menu->Show();
        Frames(1);
    }
    bool Interactable(const Engine::Ref<Corvane::UI::SuperButton>& button) const { return button->interactable(); }
    // Play, settings, leaderboards and go-online, in that order.
    std::vector<bool> Buttons() const {
        return {Interactable(menu->m_playButton), Interactable(menu->m_settingsButton),
                Interactable(menu->m_leaderboardsButton), Interactable(menu->m_goOnlineButton)};
    }
    bool GoOnlineShown() const { return menu->m_goOnlineButton->gameObject()->activeSelf(); }
    int GoOnlineLook() const { return menu->m_goOnlineButton->Type(); }
    static void SetNetwork(bool online) {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged(online ? "true" : "false");
    }
    // The platform's account button, once the SDK has done what it was asked.
    bool standInProfileButtonShown() const {
        EXPECT_TRUE(standIn->WaitUntilIdle());
        return standIn->IsAccessButtonVisible();
    }
    // A line of the game's log categories or of the engine's log holds `text`.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return EngineLogHas(text);
    }
    void SignIn(const std::string& alias) {
        profiles->SetSignedInToZephron(true);
        profiles->CurrentUserProfile()->UserName = alias;
    }

    Engine::PlatformSdkStandIn* standIn = nullptr;
    MultiProfileManager* profiles = nullptr;
    Corvane::Tutorial::TutorialManager* tutorials = nullptr;
    std::shared_ptr<Vitrel::UI::Data::Content::GenericContentData> menuContent;
    GameObject* root = nullptr;
    MainMenuScreen* menu = nullptr;
    UserNameField* nameField = nullptr;
};

}  // namespace MainMenuTest
