// The last story world's results offer the credits: their "Right" set ends
// play and rolls the credits over the main menu, and Back from the credits
// returns to the main menu.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "platform/profiles/MultiProfileManager.h"
#include "platform/sdk/SdkProvider.h"
#include "ui/menus/credits/CreditsScreen.h"

namespace ResultsTest {
namespace {

using Vitrel::UI::Data::UIIdConverter;

class ToCredits : public ResultsScene {
protected:
    // A profile manager and SDK provider an earlier test left behind hold a
    // platform SDK that has shut down; the main menu would ask it to show
    // its menu.
    void SetUp() override {
        Vitrel::MultiProfileManager::Destroy();
        Lumora::Games::SdkProvider::ResetForTests();
        ResultsScene::SetUp();
    }
    void TearDown() override {
        ResultsScene::TearDown();
        Vitrel::MultiProfileManager::Destroy();
        Lumora::Games::SdkProvider::ResetForTests();
    }
    VitrelUIId Current() const { return UIIdConverter::ToEnum(screens->GetCurrentUiId()); }
};

TEST_F(ToCredits, CreditsEndsPlayShowsTheCreditsAndBackReachesTheMainMenu) {
    screens->Push(UIIdConverter::ToId(VitrelUIId::MainMenu),
                  Engine::Resources::Load<Vitrel::UI::Data::UIViewData>("UI/Screens/MainMenu/MainMenuView"));
    Frames(2);
    ASSERT_EQ(Current(), VitrelUIId::MainMenu) << log->Text();
    ASSERT_TRUE(Start(GameMode::Classic, 9, 0)) << log->Text();
    ASSERT_NE(Open("StorySuccessLastWorld"), nullptr);
    Frames(2);
    EXPECT_EQ(content->RightBtn(), Content::RightButton::Credits);
    const auto* right = content->GetActionSet("Right");
    ASSERT_NE(right, nullptr);
    right->Do();
    Frames(2);
    ASSERT_EQ(Current(), VitrelUIId::Credits) << log->Text();
    EXPECT_NE(dynamic_cast<Vitrel::UI::CreditsScreen*>(screens->GetCurrentUi().Controller), nullptr);
    EXPECT_EQ(session->WorldController(), nullptr) << "play has ended";

    Frames(2);  // the credits' input is live from the frame after they opened
    input->Cancel.Invoke();
    Frames(2);
    EXPECT_EQ(Current(), VitrelUIId::MainMenu) << log->Text();
}

}  // namespace
}  // namespace ResultsTest
