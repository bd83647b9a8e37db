// The mode carousel over four real cards and a real content selector: row
// sizing, the selector widget's states and arrows, the selected name, and
// the slide of the row on the simulated clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationFixtures.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/ui/UITestScene.h"
#include "support/TempContentRoot.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/scrollers/AnimatedMenuScroller.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/data/ScreensDataContentTypes.h"

namespace {

using namespace Vitrel::UI;
using Components::AnimatedMenuScroller;
using Components::ModeMenuItem;
using Controllers::InputDirection;
using Controllers::UIContentSelector;

// The selector widget's authored states, with "Hidden" to start from.
std::shared_ptr<Engine::AnimatorController> SelectorStates() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    // The clips are empty because only the name of the current state is checked. Each lasts a
    // quarter of a second.
    for (const char* name : {"Hidden", "Start", "End"})
        layer.states.push_back(AnimationTest::State(name, AnimationTest::EmptyClip(std::string(name) + "Clip", 0.25f)));
    controller->layers.push_back(layer);
    return controller;
}

// Builds by hand what a prefab would supply: a row of four cards, a selector over them, an
// animated selector with two arrows, and a name label. Moves go through the content selector, and
// the scroller reacts by changing arrows, state, name and row position. The selector and the
// scroller hold the same card objects in two lists, in the same order.
class Carousel : public Testing::TextBindingFixture {
protected:
    static constexpr float kSpacing = 51.5f;
    static constexpr float kCard = 200.0f;

    void SetUp() override {
        TextBindingFixture::SetUp();
        // The data types have to be registered before the JSON files naming them in "$type" can be
        // loaded further down.
        RegisterScreensDataContentTypes();
        RegisterMenuItemsContentTypes();
        content.emplace("vitrel-carousel");
        content->Write("Modes/Scores.json", R"({"$type": "Vitrel.UI.Data.ModeMenuItemData", "_label": "HIGH_SCORES"})");
        content->Write("Modes/City.json", R"({"$type": "Vitrel.UI.Data.ModeMenuItemData", "_label": "CITY"})");
        Engine::GameObject* row = UITest::MakeRect("Row", canvas->transform(), {0, 0, 10, 300});
        layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
        layout->SetSpacing(kSpacing);
        // The layout must not resize the cards, or their width would no longer be the 200 the
        // expected positions are worked out from.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        items = std::make_shared<UIContentSelector::ItemList>();
        cards = std::make_shared<AnimatedMenuScroller::CardList>();
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* go = UITest::MakeRect("Card" + std::to_string(i), row->transform(), {0, 0, kCard, 300});
            auto* card = go->AddComponent<ModeMenuItem>();
            card->_initRoot = UITest::Rt(UITest::MakeRect("Size", go->transform(), {0, 0, kCard, 300}));
            // Only card 1 carries the scores label and the other three share one. Moves between
            // cards 0, 1 and 2 therefore change the name, while the move from 2 to 3 does not.
            card->Init(Engine::Resources::Load<Data::ModeMenuItemData>(i == 1 ? "Modes/Scores" : "Modes/City"), true);
            cards->push_back(card);
            items->push_back(card);
        }
        selector = std::make_unique<UIContentSelector>(items, (*cards)[0], InputDirection::Horizontal, false);
        Engine::GameObject* widget = UITest::MakeRect("Selector", canvas->transform(), {0, 0, 10, 10});
        animator = widget->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(SelectorStates());
        auto* selectorWidget = widget->AddComponent<Components::AnimatedSelector>();
        selectorWidget->_animator = animator;
        left = UITest::MakeRect("Left", widget->transform(), {0, 0, 10, 10});
        right = UITest::MakeRect("Right", widget->transform(), {0, 0, 10, 10});
        selectorWidget->_leftArrow = left;
        selectorWidget->_rightArrow = right;
        name = UITest::MakeRect("Name", canvas->transform(), {0, 0, 200, 30})->AddComponent<Engine::MeshTextLabel>();
        scroller = UITest::MakeRect("Carousel", canvas->transform(), {0, 0, 10, 10})->AddComponent<AnimatedMenuScroller>();
        // The scroller's references are filled in before Init, which measures the row and shows
        // the first card's name.
        scroller->_contentLayout = layout;
        scroller->_contentRectTransform = UITest::Rt(row);
        scroller->_animatedSelector = selectorWidget;
        scroller->_menuItemName = name;
        scroller->Init(selector.get(), cards, 0);
        Frames(1);
    }
    void TearDown() override {
        // The selector refers to the cards, so it is dropped before the base class takes the scene
        // down.
        selector.reset();
        content.reset();
        TextBindingFixture::TearDown();
    }
    float RowX() const { return scroller->_contentRectTransform->anchoredPosition().x; }
    // Position that brings the middle of a card to the row's origin. One card and one gap make
    // 251.5, so card 0 gives -125.75, card 1 gives -377.25 and card 2 gives -628.75.
    float Target(int card) const { return -(static_cast<float>(card) + 0.5f) * (kCard + kSpacing); }
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    void Move(bool next) {
        if (next)
            selector->Next(InputDirection::Horizontal);
        else
            selector->Prev(InputDirection::Horizontal);
    }

    std::optional<Vitrel::Tests::TempContentRoot> content;
    Engine::HorizontalLayoutGroup* layout = nullptr;
    std::shared_ptr<UIContentSelector::ItemList> items;
    std::shared_ptr<AnimatedMenuScroller::CardList> cards;
    std::unique_ptr<UIContentSelector> selector;
    Engine::Animator* animator = nullptr;
    Engine::GameObject* left = nullptr;
    Engine::GameObject* right = nullptr;
    Engine::MeshTextLabel* name = nullptr;
    AnimatedMenuScroller* scroller = nullptr;
};

TEST_F(Carousel, TheRowsMarginsAreTheSpacingHalvedAndItsWidthHoldsEveryCard) {
    // Padding is a whole number: half of 51.5 is 25.75, which is cut to 25 rather than rounded to
    // 26.
    EXPECT_EQ(layout->padding().left, 25);
    EXPECT_EQ(layout->padding().right, 25);
    EXPECT_FLOAT_EQ(scroller->ItemWidth(), kCard);
    // Two margins of 25, four cards of 200 and the three gaps between them make 1004.5.
    EXPECT_FLOAT_EQ(scroller->TotalContentWidth(), 50 + 4 * kCard + 3 * kSpacing);
    EXPECT_FLOAT_EQ(scroller->_contentRectTransform->rect().width, 50 + 4 * kCard + 3 * kSpacing);
}

TEST_F(Carousel, ArrowsStatesAndNameFollowTheSelectedCard) {
    struct Step {
        bool next;
        const char* state;  // after the move, from "Hidden"
        bool left, right;
        const char* name;
    };
    // On the first card the left arrow is on and the right one off, and the last card has it the
    // other way round. In between, both are on.
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    int index = 1;
    // The steps visit cards 1, 0, 1, 2 and 3. Leaving card 0 plays "Start" and returning to it
    // plays "End". Moves among the other cards play nothing, so the state stays "Hidden".
    for (const Step& s : {Step{true, "Start", true, true, "High scores"}, Step{false, "End", true, false, "istanbul"},
                          Step{true, "Start", true, true, "High scores"}, Step{true, "Hidden", true, true, "istanbul"},
                          Step{true, "Hidden", false, true, "istanbul"}}) {
        SCOPED_TRACE("move " + std::to_string(index++));
        // Put back before each move, so that a state left by the previous step cannot pass for one
        // played by this step.
        animator->Play("Hidden");
        Frames(1);
        Move(s.next);
        Frames(1);
        EXPECT_TRUE(Playing(s.state));
        EXPECT_EQ(left->activeSelf(), s.left);
        EXPECT_EQ(right->activeSelf(), s.right);
        EXPECT_EQ(name->text(), s.name);
    }
}

TEST_F(Carousel, TheRowSettlesOnTheSelectedCardAndAnInterruptedSlideGoesOnFromWhereTheRowIs) {
    // Long enough for the first slide to finish, so the next move starts from a known position.
    Frames(120);
    EXPECT_FLOAT_EQ(RowX(), Target(0));
    Move(true);
    Frames(3);
    const float between = RowX();
    // Targets grow more negative to the right, so a row under way to card 1 lies below Target(0)
    // and above Target(1).
    EXPECT_LT(between, Target(0));
    EXPECT_GT(between, Target(1));
    Move(true);
    // The move itself must not shift the row. A slide that restarted from card 0 or jumped to card
    // 1 would show here, before any frame has run.
    EXPECT_FLOAT_EQ(RowX(), between);
    float previous = between;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // The row may rest but never turn back on its way from the interrupted position to card 2
        // at -628.75.
        EXPECT_LE(RowX(), previous);
        previous = RowX();
    }
    EXPECT_FLOAT_EQ(RowX(), Target(2));
}

TEST_F(Carousel, HideTakesTheNameAwayAndSlidesTheRowBack) {
    Move(true);
    Frames(120);
    // Hide is a coroutine: starting it is not enough, and the frames below carry it to its end.
    scroller->StartCoroutine(scroller->Hide());
    Frames(120);
    EXPECT_FALSE(name->gameObject()->activeSelf());
    EXPECT_TRUE(Playing("End"));
    // The hidden row returns to plain zero, not to card 0's resting place at -125.75.
    EXPECT_FLOAT_EQ(RowX(), 0.0f);
}

}  // namespace
