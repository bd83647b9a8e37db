// The credits' self-scrolling view: it drifts by its automatic speed, wraps
// by exactly the scrollable range, keeps running with the game's time scale
// at 0, and hands speed to the player's drag or stick and back.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/widgets/LoopingScrollRect.h"

namespace {

using Vitrel::UI::LoopingScrollRect;

class LoopingScroll : public ::testing::Test {
protected:
    // A 300 x 200 view over content of the given height.
    void Make(float contentHeight) {
        Engine::GameObject* view = Engine::GameObject::CreateWith<Engine::RectTransform>("View");
        view->GetComponent<Engine::RectTransform>()->SetSizeDelta({300, 200});
        Engine::GameObject* contentObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", view->transform());
        content = contentObject->GetComponent<Engine::RectTransform>();
        content->SetSizeDelta({300, contentHeight});
        scroll = view->AddComponent<LoopingScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(true);
        scroll->SetDecelerationRate(1.0f);
    }
    void Frames(int n) { app.RunFrames(n, 0.1); }
    float Y() const { return content->anchoredPosition().y; }

    Engine::Application app;
    LoopingScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
};

TEST_F(LoopingScroll, ContentShorterThanItsViewDriftsAndNeverWraps) {
    Make(150);
    float last = Y();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_GT(Y(), last);
        last = Y();
    }
    EXPECT_GT(Y(), 50.0f);  // well past the range a wrap would keep it in
}

TEST_F(LoopingScroll, WrappingMovesTheContentByTheRangeAndRunsWhilePaused) {
    Make(500);  // range 300
    Engine::Time::SetTimeScale(0.0f);
    float last = Y();
    bool wrapped = false;
    for (int i = 0; i < 400 && !wrapped; ++i) {
        Frames(1);
        ASSERT_GE(Y(), 0.0f);
        ASSERT_LE(Y(), 300.0f);
        wrapped = Y() < last;
        if (wrapped) {
            EXPECT_NEAR(last - Y(), 300.0f - 2 * 10.0f * 0.1f, 1e-3f);
        }
        last = Y();
    }
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(wrapped);
}

TEST_F(LoopingScroll, ADragStopsTheAutomaticSpeedAndItsReleaseEasesItBack) {
    Make(500);
    Frames(1);
    Engine::PointerEventData drag(nullptr);
    scroll->OnBeginDrag(drag);
    EXPECT_EQ(scroll->CurrentConstantVelocity(), 0.0f);
    scroll->OnEndDrag(drag);
    Frames(5);  // half the ease
    EXPECT_GT(scroll->CurrentConstantVelocity(), 0.0f);
    EXPECT_LT(scroll->CurrentConstantVelocity(), 10.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(scroll->CurrentConstantVelocity(), 10.0f);
}

TEST_F(LoopingScroll, TheStickTakesOverWhenEngagedAndGivesBackWhenReleased) {
    Make(500);
    scroll->SetControllerDirection(1.0f);
    EXPECT_EQ(scroll->CurrentConstantVelocity(), 0.0f);
    Frames(100);  // pushed against the limit
    EXPECT_FLOAT_EQ(scroll->DragVelocity(), -20.0f);
    scroll->SetControllerDirection(0.0f);
    Frames(20);
    EXPECT_EQ(scroll->DragVelocity(), 0.0f);  // slowed to a stop
    EXPECT_FLOAT_EQ(scroll->CurrentConstantVelocity(), 10.0f);
}

}  // namespace
