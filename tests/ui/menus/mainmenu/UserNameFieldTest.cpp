/*
 * Edits the name field of an opened main menu while the player is signed in as Ada. The edits call
 * the field's value-changed handler directly, and switching the network off makes a real change
 * wait and then fail. Between timed runs the cases check the sending flag, the shown text and the
 * spinner.
 */
#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "core/NetworkState.h"
#include "engine/runtime/Debug.h"

using namespace MainMenuTest;

namespace {

class NameField : public MainMenu {
protected:
    void SetUp() override {
        MainMenu::SetUp();
        SignIn("Ada");
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_TRUE(nameField->gameObject()->activeSelf());
    }
    std::string Shown() const { return Base::Utf16ToUtf8(nameField->m_inputField->text()); }
    void Edit(const std::string& name) { nameField->OnInputValueChanged(Base::Utf8ToUtf16(name)); }
};

TEST_F(NameField, AnEmptyNameRestoresTheCurrentOneAndTheSameNameSendsNothing) {
    EXPECT_EQ(Shown(), "Ada");
    for (const char* name : {"", "Ada"}) {
        SCOPED_TRACE(name);
        // The text is set without a notification so that the handler runs just once, through Edit,
        // as if the player had finished typing.
        nameField->m_inputField->SetTextWithoutNotify(Base::Utf8ToUtf16(name));
        Edit(name);
        EXPECT_FALSE(nameField->Sending());
        EXPECT_EQ(Shown(), "Ada");
        EXPECT_FALSE(nameField->m_spinner->activeSelf());
    }
}

TEST_F(NameField, AFailedChangeKeepsTheOldNameAndGivesTheFieldBack) {
    SetNetwork(false);
    Edit("Bea");
    EXPECT_TRUE(nameField->Sending());
    EXPECT_TRUE(nameField->m_spinner->activeSelf());
    EXPECT_FALSE(nameField->m_inputField->gameObject()->activeSelf());
    EXPECT_FALSE(nameField->m_button->interactable());
    Run(1.0);
    EXPECT_LT(nameField->m_spinner->transform()->localEulerAngles().z, 359.0f) << "the spinner turns";
    // 2.5 s after the edit the attempt has given up; at 1.0 s it was still running.
    Run(1.5);
    EXPECT_FALSE(nameField->Sending());
    EXPECT_EQ(Shown(), "Ada");
    EXPECT_FALSE(nameField->m_spinner->activeSelf());
    EXPECT_TRUE(nameField->m_inputField->gameObject()->activeSelf());
    EXPECT_TRUE(nameField->m_button->interactable());
    SetNetwork(true);
}

TEST_F(NameField, LeavingMidChangeLogsAndLeavesNothingBehind) {
    SetNetwork(false);
    Edit("Bea");
    ASSERT_TRUE(nameField->Sending());
    menu->Close({});
    Engine::Object::Destroy(root);
    // Three seconds outlast the 2.5 s within which a failed change ends, so a late outcome would
    // land here, after the field is gone.
    Run(3.0);
    EXPECT_TRUE(Logged(UserNameField::LeftBeforeSubmitWarning));
    EXPECT_EQ(profiles->CurrentUserProfile()->UserName, "Ada");
    SetNetwork(true);
}

}  // namespace
