// The first-generation credits and controls pages, built in the test over
// content read from text: the controls' columns by icons, the credits'
// layout height and spacers, a language change replacing a line, and the
// scroll's pace, restart and freeze.
#include <gtest/gtest.h>

#include <algorithm>

#include "CreditsFixture.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menus/credits/ControlsMenu.h"
#include "ui/menus/credits/CreditsMenu.h"
#include "ui/screens/data/ControlsMenuData.h"
#include "ui/screens/data/CreditsMenuData.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace CreditsTest {
namespace {

using Vitrel::UI::ControlsMenu;
using Vitrel::UI::CreditsMenu;
using Vitrel::UI::Data::Content::ControlsMenuData;
using Vitrel::UI::Data::Content::CreditsMenuData;

// Content of type `typeName` read from `json` as a file would be.
template <typename T>
std::shared_ptr<T> Read(const char* typeName, const std::string& json) {
    // typeName and T have to mean the same type, because the members found under the name are
    // written into a T. Parse errors, unknown names and member errors each fail the test on their
    // own line.
    Engine::ContentNode node;
    std::string error;
    EXPECT_TRUE(Engine::ParseContentText(json, node, error)) << error;
    const Engine::ContentTypeInfo* info = Engine::ContentRegistry::FindByName(typeName);
    EXPECT_NE(info, nullptr);
    // An unknown name returns null after the failed expectation, as there is no type information
    // to read with.
    if (!info) return nullptr;
    auto data = std::make_shared<T>();
    Engine::ContentReader reader("test content");
    Engine::ContentRegistry::ReadMembers(*info, data.get(), node, reader);
    EXPECT_EQ(reader.errorCount(), 0);
    return data;
}

// Builds the pages in code on the fixture's canvas, with each field wired by hand, and reads
// results back from the children the pages create.
class Pages : public CreditsScene {
protected:
    GameObject* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size) {
        GameObject* object = MakeRect(name, parent);
        object->GetComponent<Engine::RectTransform>()->SetSizeDelta(size);
        return object;
    }
    // A 100 x 30 object that stays inactive, so it serves as a pattern to copy and is not shown as
    // a line itself.
    template <typename T>
    T* Template(const std::string& name, Engine::Transform* parent) {
        GameObject* object = Rect(name, parent, {100, 30});
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    template <typename Page, typename Content>
    void Open(Page& page, std::shared_ptr<Content> data) {
        // Content comes first, then the context, and only then is the page activated and shown.
        // The single step at the end lets per-frame work run before a test looks at the result.
        page.Init(data);
        page.SetContext(context);
        page.Activate();
        page.Show();
        Step(1);
    }

    // A 400 x 300 view over a vertical stack with spacing 10.
    CreditsMenu* MakeCredits() {
        GameObject* object = Rect("CreditsMenu", canvas->transform(), {400, 300});
        // Kept inactive until every field is set, so the menu does not wake up with half of them
        // missing.
        object->SetActive(false);
        GameObject* view = Rect("View", object->transform(), {400, 300});
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        // The height starts at 0 and is left to the page, which the height test checks against its
        // total.
        GameObject* content = Rect("Content", view->transform(), {400, 0});
        auto* rect = content->GetComponent<Engine::RectTransform>();
        // With both anchors and the pivot at the top left, the content hangs from the top of the
        // view and grows downwards. As the anchors coincide, sizeDelta is the real size and can be
        // compared with the total height directly.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        auto* stack = content->AddComponent<Engine::VerticalLayoutGroup>();
        stack->SetSpacing(10);
        // The lines keep the sizes the page gives them.
        stack->SetChildControlHeight(false);
        stack->SetChildForceExpandHeight(false);
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        // Clamped keeps the content within the view, so the normalized position runs between 1 at
        // the top and 0 at the bottom.
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        auto* menu = object->AddComponent<CreditsMenu>();
        menu->_content = stack;
        menu->_contentRectTranform = rect;
        menu->_scrollViewScrollRect = scroll;
        menu->_srollViewRectTransform = view->GetComponent<Engine::RectTransform>();
        // The templates hang on the menu object and not on the stack, so Stack() sees only what
        // the page has created.
        menu->_label = Template<Engine::MeshTextLabel>("Label", object->transform());
        menu->_image = Template<Engine::UI::Image>("Image", object->transform());
        // The spacer has no label component, which is how Stack() tells it from a line of text.
        GameObject* space = Rect("Space", object->transform(), {100, 30});
        space->SetActive(false);
        menu->_space = space->GetComponent<Engine::RectTransform>();
        object->SetActive(true);
        return menu;
    }
    // The label goes into the JSON unescaped, so it must not contain quotes or backslashes. The
    // spacings are written with six decimals, 40 as 40.000000, which still parses as a number.
    static std::string CreditItem(const char* label, float prefix, float postfix) {
        return std::string(R"({"$type": "Vitrel.UI.Data.CreditsItemData", "_uiContext": {"$ref": "UI/ActionsContext"},
                               "_label": ")") + label + R"(", "_spacingPrefix": )" + std::to_string(prefix) +
               R"(, "_spacingPostfix": )" + std::to_string(postfix) + "}";
    }
    // A comma is put before each item but the first, so an empty vector gives a valid empty list.
    static std::shared_ptr<CreditsMenuData> CreditsContent(const std::vector<std::string>& items) {
        std::string list;
        for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
        return Read<CreditsMenuData>("Vitrel.UI.Data.Content.CreditsMenuData", R"({"_items": [)" + list + "]}");
    }
    // The children of the stack made by the layout: spacer heights and
    // label texts in order.
    static std::vector<std::string> Stack(const CreditsMenu& menu) {
        std::vector<std::string> out;
        Engine::Transform* stack = menu._content->transform();
        for (int i = 0; i < stack->childCount(); ++i) {
            GameObject* child = stack->GetChild(i)->gameObject();
            // A child with a label gives its text. Any other child gives its height cut to a whole
            // number, so a spacer of 40.0 reads "40".
            if (auto* label = child->GetComponent<Engine::MeshTextLabel>()) out.push_back(label->text());
            else out.push_back(std::to_string(static_cast<int>(child->GetComponent<Engine::RectTransform>()->sizeDelta().y)));
        }
        return out;
    }
    // The blank span is the height of the view plus that of the screen: a screen 1080 high gives
    // 1380. The 300 repeats the view height in MakeCredits, and the two must change together.
    static float Span() { return 300.0f + static_cast<float>(Engine::Screen::height()); }
};

TEST_F(Pages, TheControlsColumnsFollowTheIcons) {
    auto provider = Engine::Resources::Load<Vitrel::Resources::UIResourcesProvider>("UI/Data/UIResourcesProvider");
    auto table = Engine::Resources::Load<Vitrel::Resources::UIResources>("UI/Data/UIResources");
    ASSERT_TRUE(provider && table);
    // The rows refer to the provider, so it receives its table before the first page is opened.
    provider->SetResources(table);
    auto row = [](const char* icon) {
        return std::string(R"({"$type": "Vitrel.UI.Data.ControlsItemData", "_uiContext": {"$ref": "UI/ActionsContext"},
                              "_uiResources": {"$ref": "UI/Data/UIResourcesProvider"},
                              "_controlDesc": "MAIN_MENU", "_controlName": "HINT_BACK", "_controlIcon": ")") + icon + "\"}";
    };
    // Each row adds a description and either an icon or, for "None", a name. One icon is enough to
    // show the icon column and switch the name column off: {None, HintAButton, None} makes 3
    // descriptions, 1 icon and 2 names, yet the names stay hidden.
    struct Case {
        std::vector<const char*> icons;
        int descriptions, icons_, names;
        bool iconColumn, nameColumn;
    } cases[] = {
        {{"HintAButton", "HintBButton"}, 2, 2, 0, true, false},
        {{"None", "None"}, 2, 0, 2, false, true},
        {{"None", "HintAButton", "None"}, 3, 1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icons.size());
        std::string rows;
        for (const char* icon : c.icons) rows += (rows.empty() ? "" : ",") + row(icon);
        auto data = Read<ControlsMenuData>("Vitrel.UI.Data.Content.ControlsMenuData", R"({"_items": [)" + rows + "]}");
        ASSERT_NE(data, nullptr);
        GameObject* object = Rect("ControlsMenu", canvas->transform(), {600, 400});
        // Off during the wiring, as in MakeCredits.
        object->SetActive(false);
        auto* menu = object->AddComponent<ControlsMenu>();
        // The three grids start empty and the templates are their siblings, so the child counts
        // below are exactly what the page made.
        menu->_controlDescriptionGrid = Rect("Descriptions", object->transform(), {200, 400})->transform();
        menu->_iconsGrid = Rect("Icons", object->transform(), {200, 400})->transform();
        menu->_controlButtonNamesGrid = Rect("Names", object->transform(), {200, 400})->transform();
        menu->_controlDescTemplate = Template<Engine::MeshTextLabel>("Desc", object->transform());
        menu->_controlNameTemplate = Template<Engine::MeshTextLabel>("Name", object->transform());
        menu->_controlIcon = Template<Engine::UI::Image>("Icon", object->transform());
        object->SetActive(true);
        Open(*menu, data);
        EXPECT_EQ(menu->_controlDescriptionGrid->childCount(), c.descriptions);
        EXPECT_EQ(menu->_iconsGrid->childCount(), c.icons_);
        EXPECT_EQ(menu->_controlButtonNamesGrid->childCount(), c.names);
        // The counts and the visibility are checked apart because a hidden column still has its
        // children.
        EXPECT_EQ(menu->_iconsGrid->gameObject()->activeSelf(), c.iconColumn);
        EXPECT_EQ(menu->_controlButtonNamesGrid->gameObject()->activeSelf(), c.nameColumn);
        // The description is given as the key MAIN_MENU, so reading "Main Menu" proves it went
        // through translation.
        auto* first = menu->_controlDescriptionGrid->GetChild(0)->gameObject()->GetComponent<Engine::MeshTextLabel>();
        EXPECT_EQ(first->text(), "Main Menu");
        // Destroyed at once, so the next case does not share the canvas with this page.
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(Pages, TheCreditsHeightIsTheLinesAndTheTrailingSpanWithEveryItemLaidOut) {
    CreditsMenu* menu = MakeCredits();
    // The spacings of 0 must make no spacer at all. With 40 before the first line and 25 after the
    // second, the stack holds six children and not eight.
    Open(*menu, CreditsContent({CreditItem("CREDITS_TITLE_FONTS", 40, 0), CreditItem("CREDITS_TEXT_THANKS", 0, 25)}));
    const std::vector<std::string> stack = Stack(*menu);
    const std::string span = std::to_string(static_cast<int>(Span()));
    EXPECT_EQ(stack, (std::vector<std::string>{span, "40", "Fonts", "Thank you for playing!", "25", span}));
    // Line heights depend on the font and the text, so they are summed from the created labels
    // rather than written down as numbers.
    float lines = 0;
    for (int i = 0; i < menu->_content->transform()->childCount(); ++i)
        if (auto* label = menu->_content->transform()->GetChild(i)->gameObject()->GetComponent<Engine::MeshTextLabel>()) {
            EXPECT_GT(label->preferredHeight(), 0.0f);
            lines += dynamic_cast<Engine::RectTransform*>(label->transform())->sizeDelta().y;
        }
    // Spacing once between the two items; the leading span is not counted.
    EXPECT_FLOAT_EQ(menu->TotalContentHeight(), 40 + lines + 10 + 25 + Span());
    EXPECT_FLOAT_EQ(menu->_contentRectTranform->sizeDelta().y, menu->TotalContentHeight());
}

TEST_F(Pages, OneCreditLineIsTheLabelPlusTheSpanAndALanguageChangeReplacesIt) {
    CreditsMenu* menu = MakeCredits();
    Open(*menu, CreditsContent({CreditItem("CREDITS_TITLE_FONTS", 0, 0)}));
    // The leading span, the label and the trailing span. Both spacings are 0, so the label is
    // child 1.
    ASSERT_EQ(Stack(*menu).size(), 3u);
    auto* label = menu->_content->transform()->GetChild(1)->gameObject()->GetComponent<Engine::MeshTextLabel>();
    ASSERT_NE(label, nullptr);
    const float height = dynamic_cast<Engine::RectTransform*>(label->transform())->sizeDelta().y;
    EXPECT_FLOAT_EQ(menu->TotalContentHeight(), height + Span());

    RunUntilDone(manager->ChangeLanguage("german"));
    // Gives the page two frames to react to the new language and lay the line out again.
    Step(2);
    EXPECT_EQ(Stack(*menu).size(), 3u) << "the line is replaced, not added to";
    EXPECT_FLOAT_EQ(menu->TotalContentHeight(),
                    dynamic_cast<Engine::RectTransform*>(label->transform())->sizeDelta().y + Span());
}

TEST_F(Pages, OnePassTakesTenSecondsRestartsAFrameAfterTheBottomAndDeactivationFreezesIt) {
    CreditsMenu* menu = MakeCredits();
    Open(*menu, CreditsContent({CreditItem("CREDITS_TITLE_FONTS", 0, 0)}));
    Engine::ScrollRect* scroll = menu->_scrollViewScrollRect.get();
    // MakeCredits switched vertical dragging on, so finding it off shows that the page did this
    // itself.
    EXPECT_FALSE(scroll->vertical()) << "the page cannot be dragged";
    float last = scroll->verticalNormalizedPosition();
    int bottomFrame = -1, restartFrame = -1;
    // A pass needs about 500 frames. The limit of 600 ends the loop even if no restart is ever
    // seen.
    for (int frame = 0; frame < 600 && restartFrame < 0; ++frame) {
        Step(1);
        const float now = scroll->verticalNormalizedPosition();
        // Only the first frame at the bottom is recorded, as the position stays there for another
        // frame.
        if (now <= 0.0f && bottomFrame < 0) bottomFrame = frame;
        // Within a pass the position only falls, so any rise means the scroll is back at the top.
        if (now > last) restartFrame = frame;
        last = now;
    }
    // 10 s at 20 ms a frame, give or take the frame the routine starts in.
    EXPECT_NEAR(bottomFrame, 500, 2);
    // If the bottom is reached in frame 500, frame 501 still rests there and frame 502 is the
    // first one higher up.
    EXPECT_EQ(restartFrame - bottomFrame, 2) << "one frame at the bottom, then the top again";
    // The restart frame has already moved one step: 0.02 s at a tenth of the way per second is
    // 0.002, which leaves 0.998.
    EXPECT_FLOAT_EQ(last, 1.0f - 0.02f * 0.1f);

    // A hundred frames take the position down by about 0.2, to roughly 0.8. Stopping there cannot
    // be confused with resting at either end.
    Step(100);
    menu->Deactivate(Mirel::UI::Data::DeactivateMode::View);
    const float frozen = scroll->verticalNormalizedPosition();
    Step(50);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), frozen);
    // Activating again must not resume the movement: fifty more frames leave the position as it
    // was, and Scrolling() is false.
    menu->Activate();
    Step(50);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), frozen) << "activation does not restart it";
    EXPECT_FALSE(menu->Scrolling());
}

TEST_F(Pages, SubmitAndCancelRunTheContentsListsOnlyWhileActive) {
    CreditsMenu* menu = MakeCredits();
    auto data = CreditsContent({CreditItem("CREDITS_TITLE_FONTS", 0, 0)});
    // The lists are set before Open, which hands the content to the page. Act records its name
    // when run, and Take reads the record.
    data->SubmitActions = {Act("submit")};
    data->CancelActions = {Act("cancel")};
    Open(*menu, data);
    // Submit arrives through the input event and cancel through the page's own back handler, so
    // both routes are covered.
    stick.Submit.Invoke();
    menu->OnBackClick();
    EXPECT_EQ(Take(), (Strings{"submit", "cancel"}));
    // Taking away input alone is enough to silence both events.
    menu->Deactivate(Mirel::UI::Data::DeactivateMode::Input);
    stick.Submit.Invoke();
    stick.Cancel.Invoke();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace CreditsTest
