// The game's physical-size canvas scaler, the canvas units per inch and
// the one-inch calibration square, over a running application with the
// screen's facts set.
#include <gtest/gtest.h>

#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/widgets/CanvasDPI.h"
#include "ui/menus/widgets/DPICanvasScaler.h"
#include "ui/menus/widgets/InchBox.h"

namespace {

using Engine::GameObject;
using Vitrel::UI::CanvasDPI;
using Vitrel::UI::DPICanvasScaler;
using Vitrel::UI::InchBox;

// Millimetres in an inch, so a DPI divided by this gives pixels per millimetre.
constexpr float kMillimetres = 25.4f;

// The screen's facts and ScreenUtils are static state, so they are reset around each test to keep
// one test's screen out of the next. The application is a member and therefore new for every test.
class DPIHelpers : public ::testing::Test {
protected:
    void SetUp() override { Corvane::Core::ScreenUtils::Reset(); }
    void TearDown() override {
        Corvane::Core::ScreenUtils::Reset();
        Engine::Screen::Reset();
    }
    void Facts(int width, int height, float dpi) {
        Engine::Screen::SetNativeFacts(width, height, dpi,
                                       {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }
    Engine::Application app;
};

TEST_F(DPIHelpers, AScreenShorterThanTheMinimumHeightShrinksTheCanvas) {
    struct Case {
        float heightMm;
        float share;  // of the constant-physical-size factor
    };
    const float dpi = 254.0f;  // ten pixels a millimetre
    // The share is the height over the 50 mm minimum, capped at 1. At 40 mm the screen is 400 px
    // high and the factor is 10 * 0.8 = 8; at 70 mm it stays 10.
    for (Case c : {Case{40, 0.8f}, Case{50, 1.0f}, Case{70, 1.0f}, Case{25, 0.5f}}) {
        const float height = c.heightMm * 10.0f;
        EXPECT_NEAR(DPICanvasScaler::PhysicalScaleFactor(dpi, height, kMillimetres, 50.0f),
                    dpi / kMillimetres * c.share, 1e-4)
            << c.heightMm << " mm";
    }
    // At 100 px the screen is only 10 mm tall, which would shrink the canvas under any larger
    // minimum; a minimum of 0 switches the rule off and also must not end in a division by zero.
    EXPECT_NEAR(DPICanvasScaler::PhysicalScaleFactor(dpi, 100.0f, kMillimetres, 0.0f), dpi / kMillimetres, 1e-4)
        << "no minimum, no shrink";
}

TEST_F(DPIHelpers, TheScalerSetsTheCanvasFromTheScreensHeight) {
    // 400 px at 254 DPI: 40 mm tall, under the 50 mm minimum.
    Facts(2000, 400, 254);
    GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Canvas");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    auto* scaler = go->AddComponent<DPICanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPhysicalSize);
    scaler->SetPhysicalUnit(Engine::CanvasScaler::Unit::Millimeters);
    Frames(1);
    // 254 DPI is 10 pixels a millimetre, and 40 of 50 mm gives 0.8, so the canvas scale is 8.
    EXPECT_NEAR(canvas->scaleFactor(), 254 / kMillimetres * 0.8f, 1e-3);
    // The usual 100 pixels per unit, converted from 96 DPI sprites to millimetres, give about
    // 26.46. The shrink for a short screen does not enter this value.
    EXPECT_NEAR(canvas->referencePixelsPerUnit(), kMillimetres * 100 / 96, 1e-3);
}

TEST_F(DPIHelpers, ACanvasTwiceAsWideAsTheScreenDoublesItsDPI) {
    // The arguments are the screen's DPI, the canvas width and the screen width: 160 * 2160 / 1080
    // = 320.
    EXPECT_FLOAT_EQ(CanvasDPI::Measure(160, 2160, 1080), 320);
    EXPECT_FLOAT_EQ(CanvasDPI::Measure(160, 1080, 1080), 160);
    EXPECT_FLOAT_EQ(CanvasDPI::Measure(160, 500, 0), 160) << "no screen width: the screen's DPI";

    Facts(1080, 1920, 320);
    GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Canvas");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    auto* scaler = go->AddComponent<Engine::CanvasScaler>();
    scaler->SetScaleFactorSetting(0.5f);  // the canvas spans 2160 units
    Frames(1);                            // laid out before it is measured
    auto* dpi = go->AddComponent<CanvasDPI>();
    dpi->m_canvas = canvas;
    GameObject* box = GameObject::CreateWith<Engine::RectTransform>("Inch", go->transform());
    auto* image = box->AddComponent<Engine::UI::Image>();
    auto* inch = box->AddComponent<InchBox>();
    inch->m_image = image;
    Frames(2);
    // The screen is 1080 px wide at 320 DPI and the canvas twice as wide in units, so an inch
    // takes 320 * 2 = 640 units.
    EXPECT_NEAR(dpi->DPI(), 640, 1e-3);
    EXPECT_NEAR(image->rectTransform()->sizeDelta().x, 640, 1e-3) << "one inch of canvas units";
}

}  // namespace
