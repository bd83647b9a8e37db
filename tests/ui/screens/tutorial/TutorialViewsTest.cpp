// The target registry and the library's views: where the darkenator cuts
// its hole, its pulse, and the arrows.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "engine/runtime/Time.h"
#include "ui/screens/tutorial/TutorialInstantActions.h"
#include "ui/screens/tutorial/TutorialTargetActions.h"

namespace Corvane::Tutorial::Test {
namespace {

// Target() enables each object as it makes it, so the indexes come from the order of these three
// calls and not from where the targets stand: the one at x 300 is 0, x 100 is 1 and x 500 is 2.
TEST_F(ViewsTest, ArrayIndexesFollowTheEnableOrderAndShiftDownOnDisable) {
    TutorialTarget* second = Target("Row", true, {300, 0});
    TutorialTarget* first = Target("Row", true, {100, 0});
    TutorialTarget* third = Target("Row", true, {500, 0});
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 0, true), second);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 1, true), first);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 2, true), third);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", -1, true), nullptr) << "array elements are never found without an index";
    // Index 1 drops out of the middle. The target behind it moves from 2 to 1 and index 2 is
    // empty, so an index is a place among the enabled targets and not a number a target keeps.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 1, true), third);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 2, true), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 2, true), first) << "enabled again, it comes last";
    // With the whole row disabled even index 0 finds nothing, so no disabled target is left behind
    // in the registry.
    for (TutorialTarget* t : {first, second, third}) t->gameObject()->SetActive(false);
    EXPECT_EQ(TutorialTarget::GetTarget("Row", 0, true), nullptr);
}

// The refused target must not remove the winner's entry when it is disabled, though both carry the
// same tag. That is why the second is switched off first and the lookup is then repeated.
TEST_F(ViewsTest, ASecondSingleTargetOfATagIsRefusedAndItsDisableLeavesTheFirst) {
    LogLines log;
    TutorialTarget* first = Target("Play", false, {100, 100});
    TutorialTarget* second = Target("Play", false, {400, 100});
    EXPECT_EQ(log.Count("A tutorial target with id Play is already registered"), 1);
    EXPECT_EQ(TutorialTarget::GetTarget("Play", -1, false), first);
    EXPECT_EQ(TutorialTarget::GetTarget("Play", 0, true), nullptr) << "single targets are never found by index";
    second->gameObject()->SetActive(false);
    EXPECT_EQ(TutorialTarget::GetTarget("Play", -1, false), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(TutorialTarget::GetTarget("Play", -1, true), nullptr);
    // The last argument of GetTarget allows a miss. The lookups that pass false all find their
    // target, so neither kind adds the "unable to find" line here.
    EXPECT_EQ(log.Count("Unable to find tutorial target"), 0) << "a missing target allowed logs nothing";
}

// The padding is 50 on each side: a box at (100, 200) of 80 x 40 gives a hole at (50, 150) of 180
// x 140. A tag with no target gives the hole that an empty rectangle at (-1000, -1000) would,
// (-1050, -1050) and 100 x 100, far off the canvas.
TEST_F(ViewsTest, TheHoleIsTheTargetGrownByThePaddingAndOnlyTheShapesHoleShows) {
    Target("Box", false, {100, 200}, {80, 40});
    Target("Second", false, {600, 300}, {120, 60}, TargetShape::Box2);
    Target("Round", false, {900, 100}, {50, 50}, TargetShape::Circle);
    TutorialDarkenator* darkenator = MakeDarkenator();
    struct Case {
        const char* tag;
        Engine::GameObject* hole;
        Engine::Vector2 position, size;
    } cases[] = {
        {"Box", darkenator->m_darkenatorBoxHole, {50, 150}, {180, 140}},
        {"Second", darkenator->m_darkenatorBoxHole2, {550, 250}, {220, 160}},
        {"Round", darkenator->m_darkenatorCircleHole, {850, 50}, {150, 150}},
        {"Nothing", darkenator->m_darkenatorBoxHole, {-1050, -1050}, {100, 100}},
    };
    // One darkenator goes through the cases in turn, so each case also checks that the hole of the
    // shape before it was switched off.
    for (const Case& c : cases) {
        darkenator->SetTarget(c.tag, -1);
        for (Engine::GameObject* hole : {darkenator->m_darkenatorBoxHole, darkenator->m_darkenatorCircleHole,
                                         darkenator->m_darkenatorBoxHole2})
            EXPECT_EQ(hole->activeSelf(), hole == c.hole) << c.tag << " " << hole->name();
        auto* rect = dynamic_cast<Engine::RectTransform*>(c.hole->transform());
        EXPECT_NEAR(rect->anchoredPosition().x, c.position.x, 0.01f) << c.tag;
        EXPECT_NEAR(rect->anchoredPosition().y, c.position.y, 0.01f) << c.tag;
        EXPECT_NEAR(rect->sizeDelta().x, c.size.x, 0.01f) << c.tag;
        EXPECT_NEAR(rect->sizeDelta().y, c.size.y, 0.01f) << c.tag;
    }
}

// The darkenator has to find the target while it is enabled, so SetTarget comes before the
// disable. It is not called again afterwards: the hole comes back to x 50 (100 less the padding)
// through the target it already holds.
TEST_F(ViewsTest, ATargetDisabledAfterItWasFoundSendsTheHoleOffScreenAndTheDimKeepsItsAlpha) {
    TutorialTarget* target = Target("Box", false, {100, 200});
    TutorialDarkenator* darkenator = MakeDarkenator();
    darkenator->SetTarget("Box", -1);
    darkenator->ShowSolid();
    target->gameObject()->SetActive(false);
    // The view gets a frame to notice the change before its hole is read.
    Frames();
    auto* hole = dynamic_cast<Engine::RectTransform*>(darkenator->m_darkenatorBoxHole->transform());
    EXPECT_NEAR(hole->anchoredPosition().x, -1050.0f, 0.01f);
    EXPECT_FLOAT_EQ(darkenator->Alpha(), 1.0f);
    target->gameObject()->SetActive(true);
    Frames();
    EXPECT_NEAR(hole->anchoredPosition().x, 50.0f, 0.01f) << "the kept target is followed again";
}

// Frames run at 60 to the second, so after the first pulse the checks fall at 120 frames (2 s),
// 198 frames (3.3 s) and 216 frames (3.6 s). The refusals must not restart the cool-down: counted
// from the one at 2 s, the last pulse would be only 1.6 s later and would be refused too.
TEST_F(ViewsTest, APulseWithinThreeAndAHalfSecondsOfTheLastIsRefused) {
    TutorialDarkenator* darkenator = MakeDarkenator();
    Frames(240);  // 4 s of game time: the first pulse too waits out the cool-down from 0
    EXPECT_TRUE(darkenator->Pulse());
    // No frame has run since Pulse(), so this is the alpha the pulse itself sets, just above zero.
    EXPECT_NEAR(darkenator->Alpha(), 0.003f, 1e-4f);
    Frames(30);
    EXPECT_GT(darkenator->Alpha(), 0.5f) << "fading in";
    Frames(90);  // 2 s after the pulse: faded in, held and out
    EXPECT_FLOAT_EQ(darkenator->Alpha(), 0.0f);
    EXPECT_FALSE(darkenator->Pulse()) << "2 s after";
    Frames(78);
    EXPECT_FALSE(darkenator->Pulse()) << "3.3 s after";
    Frames(18);
    EXPECT_TRUE(darkenator->Pulse()) << "3.6 s after";
    darkenator->Hide();
    EXPECT_FLOAT_EQ(darkenator->Alpha(), 0.0f);
}

// The steps run through a real runner, which performs all three within one Frames() call. None of
// them waits for the arrow before it to be hidden.
TEST_F(ViewsTest, ThreeArrowStepsShowThreeArrowsTwoOfThemCopiesAndHideArrowHidesThemAll) {
    Target("Row", true, {100, 100});
    Target("Row", true, {300, 100});
    Target("Row", true, {500, 100});
    TutorialArrowController* arrows = MakeArrows();
    MakeViews(MakeDarkenator(), arrows);
    TutorialActions steps;
    for (int i = 0; i < 3; ++i) {
        auto show = std::make_shared<ShowArrowAction>();
        show->m_targetTag = "Row";
        show->m_targetIndex = i;
        steps.push_back(show);
    }
    auto runner = MakeRunner(MakeFile({MakeTutorial("Arrows", steps)}), &save);
    runner->Activate();
    Frames();
    // The checks below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(arrows->Instances().size(), 3u);
    // The template serves as the first arrow, so three arrows need just two copies.
    EXPECT_EQ(arrows->Instances()[0], arrows->m_highlightTemplate);
    for (size_t i = 0; i < 3; ++i) {
        TutorialArrow* arrow = arrows->Instances()[i];
        EXPECT_TRUE(arrow->gameObject()->activeSelf()) << i;
        // The targets stand 200 apart from x 100, so arrow 2 is expected at 100 + 400 = 500.
        EXPECT_NEAR(Rect(arrow)->anchoredPosition().x, 100.0f + 200.0f * static_cast<float>(i), 0.01f) << i;
        // On a copy this holds only if its fields point at its own child objects and not at the
        // template's, which is what the content types registered in SetUp are for.
        EXPECT_TRUE(arrow->m_downArrow->activeSelf()) << "an arrow above points down";
        EXPECT_FALSE(arrow->m_upArrow->activeSelf());
    }
    // The action is performed directly, without a runner, and is handed no arrows: it has to reach
    // the controller by itself.
    HideArrowAction hide;
    hide.Perform();
    for (TutorialArrow* arrow : arrows->Instances()) EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

// The darkenator is made visible and given a target before the view controller exists. Waking the
// controller is therefore what hides it, switches off the hole and clears the tag.
TEST_F(ViewsTest, TheViewControllerWakesWithEverythingHidden) {
    Target("Box", false, {100, 200});
    TutorialDarkenator* darkenator = MakeDarkenator();
    darkenator->SetTarget("Box", -1);
    darkenator->ShowSolid();
    MakeViews(darkenator, MakeArrows());
    EXPECT_FLOAT_EQ(darkenator->Alpha(), 0.0f);
    EXPECT_FALSE(darkenator->m_darkenatorBoxHole->activeSelf());
    EXPECT_TRUE(darkenator->CurrentTargetTag().empty());
}

}  // namespace
}  // namespace Corvane::Tutorial::Test
