/*
 * Checks how a rect is resized from the ratio of a 1920 x 1080 reference to the screen, weighted
 * by a factor. The fixture sets the screen's size before the scaler is made, since the scaling
 * happens once, ahead of the first frame.
 */
#include "ui/menus/widgets/UIScaler.h"

#include <gtest/gtest.h>


#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Vitrel::UI::UIScaler;

class Scaler : public ::testing::Test {
protected:
    // The screen's facts are static, so they are reset here and not carried into the next test.
    void TearDown() override { Engine::Screen::Reset(); }
    static void ScreenOf(int width, int height) {
        Engine::Screen::SetNativeFacts(width, height, 160.0f, Engine::Rect(0, 0, float(width), float(height)));
    }
    void Frames(int n) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
};

TEST_F(Scaler, ScalesItsRectOnceByTheScreenAgainstTheReference) {
    struct Case {
        float factor;
        int width, height;
        Vector2 scale;
    };
    // Each axis is reference over screen: 1920 / 2400 = 0.8 and 1080 / 1080 = 1. The factor blends
    // from 1 towards that ratio, so 0.5 gives 0.9.
    const Case cases[] = {
        {1.0f, 2400, 1080, {0.8f, 1.0f}},   // wider screen: narrower element
        {0.0f, 2400, 1080, {1.0f, 1.0f}},   // factor 0 keeps the authored size
        {1.0f, 1920, 1080, {1.0f, 1.0f}},   // the reference screen
        {2.0f, 2400, 1080, {0.8f, 1.0f}},   // above 1 acts as 1
        {-1.0f, 2400, 1080, {1.0f, 1.0f}},  // below 0 acts as 0
        {0.5f, 2400, 1080, {0.9f, 1.0f}},
        {1.0f, 960, 540, {2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " on " << c.width << " x " << c.height);
        ScreenOf(c.width, c.height);
        GameObject* go = GameObject::CreateWith<RectTransform>("Scaled");
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({300.0f, 100.0f});
        // The factor is set after the component is added, so the scaler must not settle its size
        // while it is being added.
        go->AddComponent<UIScaler>()->factor = c.factor;
        EXPECT_EQ(UIScaler::GetResolution(), Vector2(float(c.width), float(c.height)));
        Frames(3);  // the size changes before the first frame and only then
        // Scaling in each of the three frames would leave the first case at 300 * 0.8 * 0.8 * 0.8
        // = 153.6 instead of 240.
        EXPECT_NEAR(rt->sizeDelta().x, 300.0f * c.scale.x, 1e-3f);
        EXPECT_NEAR(rt->sizeDelta().y, 100.0f * c.scale.y, 1e-3f);
        GameObject::Destroy(go);
    }
}

TEST_F(Scaler, AnUnreportedScreenSizeLeavesTheRectAlone) {
    // Dividing by a zero size would make the rect infinitely large.
    const Vector2 scale = UIScaler::ScaleFor(1.0f, {0.0f, 0.0f});
    EXPECT_EQ(scale, Vector2(1.0f, 1.0f));
}

}  // namespace
