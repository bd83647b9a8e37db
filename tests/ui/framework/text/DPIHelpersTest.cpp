/*
 * Checks two components that adapt the UI to the screen's density: a canvas scaler working in
 * physical units and a drag threshold for the event system. Each test first sets the screen's size
 * and DPI, then adds the component and reads the result from the canvas or event system beside it.
 * The scaler is read after a frame has run, the threshold at once.
 */
#include <gtest/gtest.h>

#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/text/DPICanvasScaler.h"
#include "ui/framework/text/DPIDragThreshold.h"

namespace {

using Corvane::UI::DPICanvasScaler;
using Corvane::UI::DPIDragThreshold;
using Engine::GameObject;

// Screen facts and resolution limits are static state, so they are reset around each test to keep
// one density from leaking into the next.
class DPIHelpers : public ::testing::Test {
protected:
    void SetUp() override { Corvane::Core::ScreenUtils::Reset(); }
    void TearDown() override {
        Corvane::Core::ScreenUtils::Reset();
        Engine::Screen::Reset();
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }
    Engine::Application app;
};

TEST_F(DPIHelpers, ThePhysicalScaleShrinksOnlyForShortScreens) {
    struct Case {
        const char* what;
        int width, height;
        float dpi;
        float expected;
    };
    // Expected values are pixels per millimetre, DPI / 25.4. The tablet's short side is 1600 / 320
    // = 5 inches, or 127 mm, and gives about 12.6. At 160 DPI the last screen is 968 / 160 = 6.05
    // inches, also too long to shrink.
    const Case cases[] = {
        // 968 px at 440 DPI: a 2.2-inch (55.88 mm) short side, shrunk to span 60 mm.
        {"small phone", 968, 2000, 440, 440 * (55.88f / 60) / 25.4f},
        // 5 inches: plain physical size.
        {"tablet", 2560, 1600, 320, 320 / 25.4f},
        // The screen reports an unknown density as 160 DPI, so the
        // scaler's own fallback is never needed here.
        {"no density", 968, 2000, 0, 160 / 25.4f},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetNativeFacts(c.width, c.height, c.dpi, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Canvas");
        auto* canvas = go->AddComponent<Engine::Canvas>();
        auto* scaler = go->AddComponent<DPICanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPhysicalSize);
        scaler->SetPhysicalUnit(Engine::CanvasScaler::Unit::Millimeters);
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-3) << c.what;
        // The same for each screen, about 26.46, since the density does not enter into it.
        EXPECT_NEAR(canvas->referencePixelsPerUnit(), 25.4f * 100 / 96, 1e-3) << c.what;
        Engine::Object::DestroyImmediate(go);
    }
    // Guards the table's own arithmetic: 440 * 0.9313 / 25.4 is about 16.13, against 17.32 without
    // the shrink.
    EXPECT_NEAR(440 * (55.88f / 60) / 25.4f, 16.13f, 0.01f);
}

TEST_F(DPIHelpers, TheDragThresholdFollowsTheDensity) {
    Engine::Screen::SetNativeFacts(1080, 1920, 320, {0, 0, 1080, 1920});
    GameObject* go = GameObject::Create("EventSystem");
    auto* events = go->AddComponent<Engine::EventSystem>();
    go->AddComponent<DPIDragThreshold>();
    // 320 DPI gives 40 pixels, an eighth of the density, so 160 DPI gives 20 and the drag covers
    // the same physical distance.
    EXPECT_EQ(events->pixelDragThreshold(), 40);

    // Rendering at half the width halves the reported density.
    Corvane::Core::ScreenUtils::SetMaxWidthScreenResolution(540);
    EXPECT_EQ(events->pixelDragThreshold(), 20);

    // Gone, it no longer listens.
    Engine::Object::DestroyImmediate(go);
    // Changes the resolution once more after the component is destroyed, when a subscription left
    // behind would still be called.
    Corvane::Core::ScreenUtils::ResetToNativeResolution();
}

}  // namespace
