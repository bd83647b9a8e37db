/*
 * Checks the screen's size, safe area and density, and the choice of quality level, along with the
 * events raised on a change. Both classes keep static state, so the tests reset it before and
 * after. A null device receives the vsync setting, so no GL is needed.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Debug.h"

namespace Engine::Test {
namespace {

class ScreenFacts : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenFacts, SetResolutionChangesTheSizeAndRaisesTheEventOnChangeOnly) {
    Screen::SetNativeFacts(2400, 1080, 400, {100, 0, 2200, 1080});
    int events = 0;
    // The handler refers to the local counter, so it is removed again before the test ends.
    Base::Event<>::Handler h([&] { ++events; });
    Screen::resolutionChanged().Add(h);
    Screen::SetResolution(1600, 720, true);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::nativeWidth(), 2400);
    EXPECT_EQ(events, 1);
    Screen::SetResolution(1600, 720, true);
    EXPECT_EQ(events, 1);
    // The safe area follows the rendering size.
    Rect safe = Screen::safeArea();
    // The inset scales with the width: 100 of 2400 native pixels becomes about 66.7 of 1600.
    EXPECT_FLOAT_EQ(safe.x, 100.0f * 1600 / 2400);
    EXPECT_FLOAT_EQ(safe.height, 720.0f);
    EXPECT_FLOAT_EQ(Screen::dpi(), 400.0f);
    Screen::resolutionChanged().Remove(h);
}

TEST_F(ScreenFacts, NonPositiveSizesAreRefused) {
    Screen::SetNativeFacts(800, 600, 0, {});
    ScopedLogCapture log;
    Screen::SetResolution(0, 600, true);
    Screen::SetResolution(800, -1, true);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_FLOAT_EQ(Screen::dpi(), 160.0f);  // an unknown density reads as the default
}

TEST(Quality, LevelsByIndexAndVSyncReachTheDevice) {
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // Starts at -1 because 0 is the level about to be set; a 0 here could not show that the event
    // ran.
    int changed = -1;
    Base::Event<int>::Handler h([&](int i) { changed = i; });
    QualitySettings::levelChanged().Add(h);
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(changed, 0);
    {
        ScopedLogCapture log;
        // Three names make 0 to 2 the valid levels. The call with 3 logs one error and leaves
        // level 0 in place.
        QualitySettings::SetQualityLevel(3);
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    NullRenderDevice device;
    // The vsync count goes to the current device, so this comes first. The pointer is cleared
    // afterwards because the device is a local.
    IRenderDevice::SetCurrent(&device);
    QualitySettings::SetVSyncCount(2);
    EXPECT_EQ(device.swapInterval(), 2);
    IRenderDevice::SetCurrent(nullptr);
    QualitySettings::levelChanged().Remove(h);
    QualitySettings::Reset();
}

}  // namespace
}  // namespace Engine::Test
