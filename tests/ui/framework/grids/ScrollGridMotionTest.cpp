#include <cmath>
#include <vector>

#include "GridTestScene.h"

namespace GridTest {
namespace {

class Motion : public GridScene {
protected:
    // Ten rows of 100 with spacing 10 in a 300-high view: content 1090.
    void TenRows(bool start = true) {
        MakeView({0, 0, 200, 300});
        grid->m_cellSpacing = {0, 10};
        Items(10, 50, 100);
        if (start) Start();
    }
    void ScrollTo(float y) { grid->SetNormalisedScrollPosition(y / grid->ScrollContentHeight()); }
    // A drag released at 300 moving on at 900 units per second, with snapping on.
    void Fling() {
        grid->m_springSnap = true;
        ScrollTo(300);
        Frames(1);
        scroll->SetVelocity({0, 900});
        grid->OnEndDrag();
    }
};

TEST_F(Motion, AJumpRequestedBeforeInitialisationAppliesAtTheFirstPopulate) {
    TenRows(false);
    grid->MoveToIndex(5, 0);
    EXPECT_FALSE(grid->IsTweenScrolling());  // a stored jump is no tween
    EXPECT_FLOAT_EQ(ContentY(), 0);
    Start();
    // Item 5 starts at 550: its top edge one spacing below the view's.
    EXPECT_NEAR(ContentY(), 540, 0.05f);
    EXPECT_NE(Shown(5), nullptr);
}

TEST_F(Motion, OfTwoStoredRequestsOnlyTheSecondApplies) {
    TenRows(false);
    grid->MoveToIndex(5, 0);
    grid->MoveToIndex(2, 1);  // bottom edge one spacing above the view's bottom
    Start();
    EXPECT_NEAR(ContentY(), 220 + 100 + 10 - 300, 0.05f);
}

TEST_F(Motion, AStoredTweenRunsFromTheFirstPopulate) {
    TenRows(false);
    grid->TweenScrollToIndex(5, 0.5f, 0.25f, Engine::Ease::Linear);
    EXPECT_TRUE(grid->IsTweenScrolling());
    Start();
    EXPECT_TRUE(grid->IsTweenScrolling());
    Frames(30);
    EXPECT_FALSE(grid->IsTweenScrolling());
    // Centred: 550 - (10 + (300 - 100 - 20) / 2) = 450.
    EXPECT_NEAR(ContentY(), 450, 0.1f);
    EXPECT_NE(Shown(5), nullptr);
}

TEST_F(Motion, ADragStartStopsATween) {
    TenRows();
    grid->TweenScrollToIndex(9, 0, 1.0f, Engine::Ease::Linear);
    Frames(10);
    const float stopped = ContentY();
    EXPECT_GT(stopped, 0);
    grid->OnBeginDrag();
    EXPECT_FALSE(grid->IsTweenScrolling());
    Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(Motion, TheSnapWaitsForTheSpeedToDropAndRestsOnARowCentre) {
    TenRows();
    Fling();
    int waited = 0;
    while (grid->IsSnapPending() && waited < 120) {
        EXPECT_GE(std::fabs(scroll->velocity().y), 500.0f) << "still waiting below the threshold";
        Frames(1);
        ++waited;
    }
    EXPECT_GT(waited, 5);  // 900 decays to 500 over several frames
    EXPECT_TRUE(grid->IsTweenScrolling());
    Frames(30);
    // The view's middle sits on the middle of some row.
    const float middle = ContentY() + 150;
    bool onRow = false;
    for (const auto& row : grid->Rows()) onRow |= std::fabs((row.StartY + row.EndY) / 2 - middle) < 0.5f;
    EXPECT_TRUE(onRow) << middle;
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(Motion, ADragStartCancelsAWaitingSnap) {
    TenRows();
    Fling();
    Frames(2);
    ASSERT_TRUE(grid->IsSnapPending());
    grid->OnBeginDrag();
    EXPECT_FALSE(grid->IsSnapPending());
    Frames(60);
    EXPECT_FALSE(grid->IsTweenScrolling());
}

TEST_F(Motion, InfiniteTweensGoTheWayTheDirectionPrescribes) {
    struct Case {
        AScrollGridBase::Direction direction;
        bool forward;
    };
    // From item 3 to item 1: back is 220, forward through the wrap 880.
    for (const Case c : {Case{AScrollGridBase::Direction::Down, true}, Case{AScrollGridBase::Direction::None, false},
                         Case{AScrollGridBase::Direction::Up, false}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        MakeView<LoopingScrollRect>({0, 0, 200, 300});
        grid->m_cellSpacing = {0, 10};
        provider = {};
        Items(10, 50, 100);
        Start();
        auto* looping = static_cast<LoopingScrollRect*>(scroll);
        ASSERT_FLOAT_EQ(looping->MaxScrollPosition(), 1100);
        grid->MoveToIndex(3, 0);
        Frames(1);
        ASSERT_NEAR(looping->GetScrollAbsolutePosition(), 330, 0.05f);
        grid->TweenScrollToIndex(1, 0, 0.3f, Engine::Ease::Linear, -1, c.direction);
        std::vector<float> path{looping->GetScrollAbsolutePosition()};
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            path.push_back(looping->GetScrollAbsolutePosition());
        }
        EXPECT_NEAR(path.back(), 110, 0.1f);
        // Every step goes the one way (a wrap shows as a jump of about a period).
        for (size_t i = 1; i < path.size(); ++i) {
            float step = path[i] - path[i - 1];
            if (step > 550) step -= 1100;
            if (step < -550) step += 1100;
            if (c.forward)
                EXPECT_GE(step, -0.01f) << i;
            else
                EXPECT_LE(step, 0.01f) << i;
        }
        GameObject::Destroy(viewObject);
        Frames(1);
    }
}

}  // namespace
}  // namespace GridTest
