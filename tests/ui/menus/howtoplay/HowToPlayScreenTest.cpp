// The shipped how-to-play screen: the ends of the carousel, the pictures
// and description following the kind of input player one uses, the page
// sizes by distance from the centre, and the sound for every page that
// reaches the middle.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Unicode.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "ui/menus/howtoplay/HowToPlayScreen.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace HowToPlayTest {
namespace {

using namespace TitleTest;
using Vitrel::ActiveInputType;
using Vitrel::UI::HowToPlayScreen;
using Vitrel::UI::HowToPlayScrollGrid;
using Vitrel::UI::HowToPlayScrollItem;

// Builds the shipped screen on the title scene's canvas with a recording audio controller, and
// gives the tests short ways to change the input kind and read what the carousel shows. The tests
// expect to start with the screen shown, at rest on page 0.
class HowToPlay : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        // The event system and the object pool are created before the screen is instantiated, so
        // that they are there when its parts start up.
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_NE(actions, nullptr);
        actions->SetAudioController(&sounds);
        // The recorded input kinds are static and could carry over from an earlier test. With none
        // recorded, the first page starts with its own description instead of the controller one.
        Vitrel::Input::InputManager::LastActiveInputType.clear();
        Run(0.02);
        auto shipped = Engine::Resources::Load<Engine::Template>("UI/Screens/HowToPlay/HowToPlay");
        data = Engine::Resources::Load<Vitrel::UI::Data::Content::GenericContentData>(
            "UI/Screens/HowToPlay/HowToPlayContent");
        ASSERT_TRUE(shipped && data);
        root = shipped->Instantiate(canvas->transform());
        screen = root->GetComponent<HowToPlayScreen>();
        ASSERT_NE(screen, nullptr);
        // The screen gets its content and its context before it is activated and shown. The grid
        // is read after that, and the opening movement is left to finish.
        screen->Init(data);
        screen->SetContext(context);
        screen->Activate();
        screen->Show();
        grid = screen->m_scrollGrid.get();
        ASSERT_NE(grid, nullptr);
        Settle();
    }
    void TearDown() override {
        // A failed ASSERT in SetUp still leads here, so root and actions may be null and are
        // checked first.
        if (root) Engine::Object::DestroyImmediate(root);
        Run(0.02);
        // The actions context is a loaded asset that was given a pointer to the fixture's sounds,
        // so the pointer is cleared before the content is unloaded.
        if (actions) actions->SetAudioController(nullptr);
        Vitrel::Input::InputManager::LastActiveInputType.clear();
        Engine::Resources::UnloadAll();
        TitleScene::TearDown();
    }
    // One second is meant to outlast a page tween. Checks on the middle page come after it, since
    // that index moves with the animation.
    void Settle() { Run(1.0); }
    // The record is written before the event goes out, so a listener that looks up player one's
    // input kind finds the new one.
    void UseInput(ActiveInputType input) {
        Vitrel::Input::InputManager::LastActiveInputType[0] = input;
        Vitrel::Input::InputManager::OnActiveInputTypeChanged.Invoke(input);
    }
    // Returns the text key, not the translated text, so it can be compared directly with the
    // Content fields of the items.
    std::string Description() const { return grid->m_text->Key(); }
    int MoveSounds() const {
        return static_cast<int>(std::count(sounds.events.begin(), sounds.events.end(),
                                           Vitrel::Audio::AudioEventId::UIButtonMove));
    }
    // The visible pages with the sprite each shows.
    std::vector<std::pair<int, std::shared_ptr<Engine::Sprite>>> Pictures() const {
        // A negative first index ends the loop at once and gives an empty list. Objects that are
        // not how-to-play pages are skipped by the cast, and each entry carries the page's own
        // index.
        std::vector<std::pair<int, std::shared_ptr<Engine::Sprite>>> out;
        auto& g = *grid->m_scrollGrid;
        for (int i = g.FirstVisibleObjIndex(); i >= 0 && i <= g.LastVisibleObjIndex(); ++i)
            if (auto* page = dynamic_cast<HowToPlayScrollItem*>(g.GetVisibleObjectAtIndex(i)))
                out.emplace_back(page->Index(), page->m_image->overrideSprite());
        return out;
    }

    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    std::shared_ptr<Vitrel::UI::Data::Content::GenericContentData> data;
    GameObject* root = nullptr;
    HowToPlayScreen* screen = nullptr;
    HowToPlayScrollGrid* grid = nullptr;
};

TEST_F(HowToPlay, LeftOnTheFirstPageAndRightOnTheLastDoNothing) {
    ASSERT_EQ(grid->ActiveMiddleIndex(), 0);
    // The result is true although nothing moves: the grid takes the input at its ends, so it does
    // not pass on to something else.
    EXPECT_TRUE(grid->OnInputNavigationLeft());
    Settle();
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(grid->ActiveMiddleIndex(), 0);
    const int last = grid->ScrollGridItemCount() - 1;
    grid->SetSelectedIndex(last);
    Settle();
    ASSERT_EQ(grid->ActiveMiddleIndex(), last);
    EXPECT_TRUE(grid->OnInputNavigationRight());
    Settle();
    EXPECT_EQ(grid->SelectedIndex(), last);
    EXPECT_EQ(grid->ActiveMiddleIndex(), last);
    // Up and down have no meaning in a horizontal carousel and are reported as not handled.
    EXPECT_FALSE(grid->OnInputNavigationUp());
    EXPECT_FALSE(grid->OnInputNavigationDown());
}

TEST_F(HowToPlay, AControllerSwapsTheDescriptionAndEveryVisiblePictureAndTouchSwapsBack) {
    const auto& items = grid->Items();
    EXPECT_EQ(Description(), items[0].Content);
    // Keyboard counts as a controller here and only Pointer brings the touch version back. The
    // order makes the texts swap there, back and there again.
    struct Case {
        ActiveInputType input;
        bool controller;
    } cases[] = {{ActiveInputType::Controller, true}, {ActiveInputType::Pointer, false},
                 {ActiveInputType::Keyboard, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.input));
        UseInput(c.input);
        EXPECT_EQ(Description(), c.controller ? items[0].ContentController : items[0].Content);
        const auto pictures = Pictures();
        // With fewer than two pages the loop below could pass without looking at any neighbour.
        ASSERT_GE(pictures.size(), 2u) << "the middle page and its neighbour";
        for (const auto& [index, sprite] : pictures) {
            const auto& item = items[static_cast<size_t>(index)];
            // A page without a controller picture keeps its normal one, so the expected sprite
            // depends on the item as well as on the input kind.
            EXPECT_EQ(sprite, c.controller && item.ImageController ? item.ImageController : item.Image) << index;
        }
    }
}

TEST_F(HowToPlay, APageWithoutAControllerDescriptionKeepsItsOwnForControllers) {
    const auto& items = grid->Items();
    const int last = grid->ScrollGridItemCount() - 1;
    // The test depends on the shipped last page having no controller description. If the content
    // gains one, it stops here instead of failing on the text below.
    ASSERT_TRUE(items[static_cast<size_t>(last)].ContentController.empty());
    UseInput(ActiveInputType::Controller);
    grid->SetSelectedIndex(last);
    Settle();
    EXPECT_EQ(Description(), items[static_cast<size_t>(last)].Content);
}

TEST_F(HowToPlay, PagesShrinkWithTheirDistanceFromTheCentre) {
    struct Case {
        // The samples fit a straight line that loses 0.05 per 100 units: 100 gives 0.95 and 200
        // gives 0.9. Beyond that the scale stays at 0.9, as 450 shows.
        float distance, scale;
    } cases[] = {{0, 1.0f}, {100, 0.95f}, {200, 0.9f}, {450, 0.9f}};
    for (const Case& c : cases) EXPECT_NEAR(grid->ScaleAt(c.distance), c.scale, 1e-5f) << c.distance;
    // The middle page is drawn at full size, its neighbour shrunk.
    for (const auto& [index, sprite] : Pictures()) {
        // Checks that the computed scale reaches the page's transform. The wider tolerance leaves
        // room for a page that has not stopped exactly on its place.
        auto* page = grid->m_scrollGrid->GetVisibleObjectAtIndex(index);
        EXPECT_NEAR(page->transform()->localScale().x, index == 0 ? 1.0f : 0.9f, 0.01f) << index;
    }
}

TEST_F(HowToPlay, TheSoundPlaysForEveryPageReachingTheMiddle) {
    // Drops what was played while the screen opened, so the counts below come from the moves
    // alone.
    sounds.events.clear();
    ASSERT_TRUE(grid->OnInputNavigationRight());
    Settle();
    EXPECT_EQ(grid->ActiveMiddleIndex(), 1);
    EXPECT_EQ(MoveSounds(), 1);
    // Two pages in one tween: the focus is on the target at once, and each
    // page passing the middle sounds.
    grid->OnItemClicked(3);
    // Read before any time passes: the selection jumps to the clicked page, while the middle index
    // follows with the tween.
    EXPECT_EQ(grid->SelectedIndex(), 3);
    Settle();
    EXPECT_EQ(grid->ActiveMiddleIndex(), 3);
    // The count runs on from the first move: one sound for page 1, then one each for pages 2 and
    // 3.
    EXPECT_EQ(MoveSounds(), 3);
}

}  // namespace
}  // namespace HowToPlayTest
