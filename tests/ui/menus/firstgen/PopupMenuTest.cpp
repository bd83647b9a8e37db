// The first-generation message popup over content read from text: the
// footer and picture shown only when given, and Submit and Cancel only
// while the popup is active.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "engine/content/ContentType.h"
#include "shell/audio/AudioContentTypes.h"
#include "support/TempContentRoot.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/menus/firstgen/PopupMenu.h"
#include "ui/screens/data/PopupContentData.h"

namespace FirstGenTest {
namespace {

using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;
using Vitrel::UI::PopupMenu;
using Vitrel::UI::Data::Content::PopupContentData;

using Vitrel::UI::Test::JournalAction;

// Over the game's localisation, so the message and footer keys have texts:
// "HIGH_SCORES" reads "High scores", "BUTTON_BACK" reads "Back".
class Popup : protected InputHolder, public Vitrel::UI::Testing::TextBindingFixture {
protected:
    void SetUp() override {
        TextBindingFixture::SetUp();
        Vitrel::Audio::RegisterContentTypes();
        Vitrel::UI::RegisterFrameworkContentTypes();
        Vitrel::UI::RegisterMenuWidgetsContentTypes();
        Vitrel::UI::RegisterScreensDataContentTypes();
        Vitrel::UI::RegisterFirstGenContentTypes();
        Engine::ContentType<JournalAction>("Tests.JournalAction")
            .Base<Vitrel::UI::Actions::AbstractUIAction>()
            .Field("m_name", &JournalAction::m_name);
        JournalAction::journal = &journal;
        content.emplace("vitrel-popup-menu");
        for (const char* name : {"submit", "cancel", "pause", "init", "aftershow"})
            content->Write(std::string("Actions/") + name + ".json",
                           std::string(R"({"$type": "Tests.JournalAction", "m_name": ")") + name + "\"}");
        provider.one = &input;
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        JournalAction::journal = nullptr;
        TextBindingFixture::TearDown();
        content.reset();
    }
    PopupMenu* OpenPopup(const std::string& members) {
        const std::string path = "Popups/Popup" + std::to_string(++made);
        content->Write(path + ".json", R"({"$type": "Vitrel.UI.Data.Content.PopupContentData", )" + Lists() +
                                           (members.empty() ? "" : ", " + members) + "}");
        auto data = Engine::Resources::Load<PopupContentData>(path);
        EXPECT_NE(data, nullptr);
        Engine::GameObject* go = UITest::MakeRect("Popup", nullptr, {0, 0, 400, 300});
        auto* popup = go->AddComponent<PopupMenu>();
        group = go->AddComponent<Engine::VerticalLayoutGroup>();
        group->SetChildForceExpandHeight(false);
        popup->_group = group;
        popup->_content = UITest::MakeRect("Message", go->transform(), {0, 0, 400, 100})->AddComponent<Engine::MeshTextLabel>();
        popup->_footerObj = UITest::MakeRect("FooterHolder", go->transform(), {0, 0, 400, 40});
        popup->_footer = UITest::MakeRect("Footer", popup->_footerObj->transform(), {0, 0, 400, 40})
                             ->AddComponent<Engine::MeshTextLabel>();
        popup->_image = UITest::MakeRect("Picture", go->transform(), {0, 0, 64, 64})->AddComponent<Engine::UI::Image>();
        popup->Init(data);
        popup->SetContext(context);
        popup->Activate();
        popup->Show();
        Frames(2);
        TakeJournal();
        return popup;
    }
    Strings TakeJournal() { return std::exchange(journal, {}); }

    std::optional<Vitrel::Tests::TempContentRoot> content;
    std::shared_ptr<Vitrel::UI::UIContext> context;
    Strings journal;
    Engine::VerticalLayoutGroup* group = nullptr;
    int made = 0;
};

TEST_F(Popup, AFooterOfASpaceOrNoneHidesItsHolderAndLetsThePartsGrow) {
    struct Case {
        const char* members;
        bool footer;
    };
    for (const Case& c : {Case{R"("_footer": " ")", false}, Case{"", false}, Case{R"("_footer": "BUTTON_BACK")", true}}) {
        SCOPED_TRACE(c.members);
        PopupMenu* popup = OpenPopup(std::string(R"("_text": "HIGH_SCORES")") + (*c.members ? ", " : "") + c.members);
        EXPECT_EQ(popup->_footerObj->activeSelf(), c.footer) << "[" << popup->_footer->text() << "]";
        EXPECT_EQ(group->childForceExpandHeight(), !c.footer);
        EXPECT_TRUE(popup->_content->gameObject()->activeSelf());
        EXPECT_EQ(popup->_content->text(), "High scores");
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
    popup->Activate();
    popup->Activate();
    input.Submit.Invoke();
    EXPECT_EQ(TakeJournal(), Strings{"submit"});
    popup->Close(nullptr);
    input.Cancel.Invoke();
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace
}  // namespace FirstGenTest
