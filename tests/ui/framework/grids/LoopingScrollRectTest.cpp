/*
 * Checks how a looping scroll rect folds its content position into one period, shifts a running
 * drag by the same amount and chooses between equivalent targets one period apart. The fixture
 * puts a long content into a 200 by 200 view with unrestricted movement and counts value-changed
 * events. A test sets the axis and the period first and then moves the content, or leaves the
 * period to follow from the sizes. The checks read the position right after the move, without
 * running a frame.
 */
#include <vector>

#include "GridTestScene.h"

namespace GridTest {
namespace {

// Opens the protected setter and drag start to the test.
class OpenLoopingRect : public Engine::Cloneable<OpenLoopingRect, LoopingScrollRect> {
public:
    void Move(Vector2 p) { SetContentAnchoredPosition(p); }
    Vector2& DragStart() { return m_ContentStartPosition; }
};

class Looping : public GridScene {
protected:
    void SetUp() override {
        GridScene::SetUp();
        GameObject* view = MakeRect("View", root(), {0, 0, 200, 200});
        rect = view->AddComponent<OpenLoopingRect>();
        GameObject* content = MakeRect("Content", view->transform(), {0, 0, 200, 2000});
        rect->SetContent(Rt(content));
        rect->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        rect->onValueChanged().Add([this](Vector2) { ++events; });
    }
    OpenLoopingRect* rect = nullptr;
    int events = 0;
};

TEST_F(Looping, VerticalMovesWrapAndCarryTheDragStart) {
    rect->SetWrappingRules(false, 1000);
    struct Case {
        float requested, lands, dragStartMove;
    };
    // 1250 folds to 250, which moves the content by -1000. The drag start has to move by the same
    // -1000, or the next drag step would be measured from a point one period away. 400 is already
    // inside the period, so nothing shifts.
    for (const Case c : {Case{1250, 250, -1000}, Case{-30, 970, 1000}, Case{400, 400, 0}}) {
        rect->DragStart() = {0, 0};
        rect->Move({0, c.requested});
        EXPECT_FLOAT_EQ(rect->GetScrollAbsolutePosition(), c.lands) << c.requested;
        EXPECT_FLOAT_EQ(rect->DragStart().y, c.dragStartMove) << c.requested;
    }
}

TEST_F(Looping, HorizontalMovesWrapOnMinusX) {
    rect->SetWrappingRules(true, 1000);
    rect->DragStart() = {0, 0};
    // The horizontal position is the negated x: 1250 folds to 250, so x ends at -250 and the drag
    // start moves by +1000, the opposite sign of the vertical case.
    rect->Move({-1250, 0});  // position 1250
    EXPECT_FLOAT_EQ(rect->content()->anchoredPosition().x, -250);
    EXPECT_FLOAT_EQ(rect->DragStart().x, 1000);
}

TEST_F(Looping, OnlyAWrapOfMoreThanATenthRaisesItsOwnEvent) {
    rect->SetWrappingRules(false, 1000);
    rect->Move({0, 1250});
    EXPECT_EQ(events, 1);
    rect->Move({0, 500});  // no wrap
    EXPECT_EQ(events, 1);
    // A period shorter than a tenth: the fold moves the content by 0.08 only.
    rect->SetWrappingRules(false, 0.08f);
    rect->Move({0, 0.1f});
    EXPECT_NEAR(rect->GetScrollAbsolutePosition(), 0.02f, 1e-5f);
    EXPECT_EQ(events, 1);
}

TEST_F(Looping, BestUnwrappedTargets) {
    rect->SetWrappingRules(false, 1000);
    struct Case {
        float target;
        int direction;
        float current, expected;
    };
    // A target stands for all positions a whole period apart. With direction 0 the nearest wins:
    // from 900, 50 is 150 ahead as 1050 but 850 behind. Direction 1 gives the equivalent below the
    // current position and -1 the one above, and a target equal to the current position then costs
    // a full period.
    const Case cases[] = {
        {900, 0, 100, -100}, {900, -1, 100, 900}, {900, 1, 100, -100},  // the shorter way is back through 0
        {200, 0, 100, 200},  {200, 1, 100, -800}, {200, -1, 100, 200},  {100, 0, 100, 100},
        {100, 1, 100, -900}, {100, -1, 100, 1100}, {2100, 0, 100, 100},  // targets are wrapped first
        {50, 0, 900, 1050},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rect->GetBestUnwrappedPositionGeneric(c.target, c.direction, c.current), c.expected)
            << c.target << " " << c.direction << " " << c.current;
}

TEST_F(Looping, AHorizontalRectTakesTheDirectionInItsOwnSense) {
    rect->SetWrappingRules(true, 1000);
    rect->SetScrollAbsolutePosition(100);
    EXPECT_FLOAT_EQ(rect->GetBestUnwrappedPosition(200, 1), 200);  // as the generic form with -1
    EXPECT_FLOAT_EQ(rect->GetBestUnwrappedPosition(200, -1), -800);
}

TEST_F(Looping, WithoutAPeriodNothingWraps) {
    // Content no longer than the view and no wrap length: no division by zero.
    rect->content()->SetSizeDelta({200, 150});
    rect->Move({0, 1250});
    EXPECT_FLOAT_EQ(rect->GetScrollAbsolutePosition(), 1250);
    // With longer content the rect wraps at content minus view.
    rect->content()->SetSizeDelta({200, 700});
    // The period is 700 - 200 = 500, so 1250 is folded by two periods at once.
    rect->Move({0, 1250});
    EXPECT_FLOAT_EQ(rect->GetScrollAbsolutePosition(), 250);
    float pos = 5, start = 0;
    EXPECT_FALSE(LoopingScrollRect::DoLoopWrapping(pos, start, 0));
    EXPECT_FLOAT_EQ(pos, 5);
}

}  // namespace
}  // namespace GridTest
