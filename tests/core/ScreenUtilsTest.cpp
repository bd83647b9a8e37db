#include "core/ScreenUtils.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"

namespace Corvane::Core {
namespace {

class ScreenUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::Reset();
        ScreenUtils::Reset();
        Engine::Screen::SetNativeFacts(2400, 1080, 400.0f, {});
        ScreenUtils::OnScreenResolutionChanged().Add(m_counter);
    }
    void TearDown() override {
        ScreenUtils::OnScreenResolutionChanged().Remove(m_counter);
        ScreenUtils::Reset();
        Engine::Screen::Reset();
    }
    int events = 0;
    Base::Delegate<void()> m_counter = [this] { ++events; };
};

TEST_F(ScreenUtilsTest, HeightCapKeepsTheNativeAspectAndScalesTheDensity) {
    ScreenUtils::SetMaxHeightScreenResolution(720);
    EXPECT_EQ(Engine::Screen::width(), 1600);
    EXPECT_EQ(Engine::Screen::height(), 720);
    EXPECT_NEAR(ScreenUtils::DPI(), 400.0f * 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(ScreenUtils::NativeWidth(), 2400);
    EXPECT_EQ(ScreenUtils::NativeHeight(), 1080);

    // Computed again from the recorded native size, not from 1600 x 720.
    ScreenUtils::SetMaxHeightScreenResolution(720);
    EXPECT_EQ(Engine::Screen::width(), 1600);
    EXPECT_EQ(events, 2);
    ScreenUtils::SetMaxHeightScreenResolution(540);
    EXPECT_EQ(Engine::Screen::width(), 1200);
    EXPECT_EQ(Engine::Screen::height(), 540);
    EXPECT_EQ(events, 3);
}

TEST_F(ScreenUtilsTest, CapsAtOrAboveTheNativeSizeChangeNothing) {
    for (int cap : {1080, 1200}) ScreenUtils::SetMaxHeightScreenResolution(cap);
    for (int cap : {2400, 3000}) ScreenUtils::SetMaxWidthScreenResolution(cap);
    EXPECT_EQ(Engine::Screen::width(), 2400);
    EXPECT_EQ(Engine::Screen::height(), 1080);
    EXPECT_FLOAT_EQ(ScreenUtils::DPI(), 400.0f);
    EXPECT_EQ(events, 0);
}

TEST_F(ScreenUtilsTest, WidthCapKeepsTheNativeAspect) {
    ScreenUtils::SetMaxWidthScreenResolution(1200);
    EXPECT_EQ(Engine::Screen::width(), 1200);
    EXPECT_EQ(Engine::Screen::height(), 540);
    EXPECT_FLOAT_EQ(ScreenUtils::DPI(), 200.0f);
    EXPECT_EQ(events, 1);
}

TEST_F(ScreenUtilsTest, ResetReturnsToTheNativeSizeOnlyAfterAChange) {
    ScreenUtils::ResetToNativeResolution();
    EXPECT_EQ(events, 0);

    ScreenUtils::SetMaxHeightScreenResolution(720);
    ScreenUtils::ResetToNativeResolution();
    EXPECT_EQ(Engine::Screen::width(), 2400);
    EXPECT_EQ(Engine::Screen::height(), 1080);
    EXPECT_FLOAT_EQ(ScreenUtils::DPI(), 400.0f);
    EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace Corvane::Core
