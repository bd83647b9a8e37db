// The first-generation message popup over content read from text: the
// footer and picture shown only when given, and Submit and Cancel only
// while the popup is active.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/menus/firstgen/PopupMenu.h"
#include "ui/screens/data/PopupContentData.h"

namespace FirstGenTest {
namespace {

using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;
using Vitrel::UI::PopupMenu;
using Vitrel::UI::Data::Content::PopupContentData;

// Opens message popups with and without a footer and checks which parts are shown and when input
// is heard. OpenPopup writes the content, builds the message, footer, picture and layout group by
// hand, opens the popup and empties the journal. It keeps the group of the latest popup in the
// fixture, so a test can read the layout setting the popup changed.
class Popup : public LocalisedMenus {
protected:
    // The members text is given without a leading comma; one is added here unless the text is
    // empty.
    PopupMenu* OpenPopup(const std::string& members) {
        auto data = Make<PopupContentData>("Popups/Popup" + std::to_string(++made),
                                           R"({"$type": "Vitrel.UI.Data.Content.PopupContentData", )" + Lists() +
                                               (members.empty() ? "" : ", " + members) + "}");
        Engine::GameObject* go = UITest::MakeRect("Popup", nullptr, {0, 0, 400, 300});
        auto* popup = go->AddComponent<PopupMenu>();
        group = go->AddComponent<Engine::VerticalLayoutGroup>();
        // Starts with stretching off, so a group found stretching after opening was changed by the
        // popup.
        group->SetChildForceExpandHeight(false);
        popup->_group = group;
        popup->_content = UITest::MakeRect("Message", go->transform(), {0, 0, 400, 100})->AddComponent<Engine::MeshTextLabel>();
        popup->_footerObj = UITest::MakeRect("FooterHolder", go->transform(), {0, 0, 400, 40});
        // The label is a child of the holder, so hiding the holder takes the footer text with it.
        popup->_footer = UITest::MakeRect("Footer", popup->_footerObj->transform(), {0, 0, 400, 40})
                             ->AddComponent<Engine::MeshTextLabel>();
        popup->_image = UITest::MakeRect("Picture", go->transform(), {0, 0, 64, 64})->AddComponent<Engine::UI::Image>();
        Open(popup, data);
        TakeJournal();
        return popup;
    }
    Engine::VerticalLayoutGroup* group = nullptr;
    int made = 0;
};

TEST_F(Popup, AFooterOfASpaceOrNoneHidesItsHolderAndLetsThePartsGrow) {
    struct Case {
        const char* members;
        bool footer;
    };
    // A footer of a single space counts as none, just like a missing one; only the third case has
    // text to show.
    for (const Case& c : {Case{R"("_footer": " ")", false}, Case{"", false}, Case{R"("_footer": "BUTTON_BACK")", true}}) {
        SCOPED_TRACE(c.members);
        PopupMenu* popup = OpenPopup(std::string(R"("_text": "HIGH_SCORES")") + (*c.members ? ", " : "") + c.members);
        EXPECT_EQ(popup->_footerObj->activeSelf(), c.footer) << "[" << popup->_footer->text() << "]";
        // The two settings are opposites: without a footer the remaining parts stretch to fill the
        // height, with one they do not.
        EXPECT_EQ(group->childForceExpandHeight(), !c.footer);
        EXPECT_TRUE(popup->_content->gameObject()->activeSelf());
        EXPECT_EQ(popup->_content->text(), "High scores");
        // None of the cases names a picture, so the image stays hidden throughout.
        EXPECT_FALSE(popup->_image->gameObject()->activeSelf());
        Engine::Object::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(Popup, SubmitAndCancelRunOnlyWhileThePopupIsActive) {
    PopupMenu* popup = OpenPopup(R"("_text": "HIGH_SCORES")");
    input.Submit.Invoke();
    input.Cancel.Invoke();
    EXPECT_EQ(TakeJournal(), (Strings{"submit", "cancel"}));
    popup->Deactivate(DeactivateMode::Input | DeactivateMode::View);
    input.Submit.Invoke();
    EXPECT_TRUE(TakeJournal().empty());
    // Activated twice on purpose: the single "submit" that follows shows that repeated activation
    // does not make the popup listen twice.
    popup->Activate();
    popup->Activate();
    input.Submit.Invoke();
    EXPECT_EQ(TakeJournal(), Strings{"submit"});
    // The popup is active at this point, so it is Close that ends the listening.
    popup->Close(nullptr);
    input.Cancel.Invoke();
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace
}  // namespace FirstGenTest
