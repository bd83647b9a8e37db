/*
 * Tests how a width and height turn into a ratio class, a display name and a list of selectable
 * resolutions. The fraction tests feed plain numbers to the Farey search and check the names given
 * to ratios, while the class and list tests first put facts into the static Screen.
 * ResolutionUtils keeps its list between calls, so the list tests run in a fixture that resets
 * both.
 */
#include "shell/visuals/ResolutionUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Debug.h"
#include "shell/visuals/ScreenRatio.h"

namespace Vitrel {
namespace {

using Pair = ResolutionUtils::Pair;

TEST(ResolutionUtils, ScreenShapesGetTheirClassAndName) {
    const struct {
        int width, height;
        ScreenRatio::Type type;
        Pair name;
    } cases[] = {
        {2400, 1080, ScreenRatio::Type::ratio16_9, {20, 9}},
        {1920, 1080, ScreenRatio::Type::ratio16_9, {16, 9}},
        {2048, 1536, ScreenRatio::Type::ratio4_3, {4, 3}},
        {1280, 800, ScreenRatio::Type::ratio16_10, {16, 10}},
        {1000, 1000, ScreenRatio::Type::ratio4_3, {1, 1}},  // 0.2 or more from every entry
        {3440, 1440, ScreenRatio::Type::ratio16_9, {21, 9}},
        {1080, 2400, ScreenRatio::Type::ratio4_3, {4, 9}},  // portrait: by approximation
    };
    for (const auto& c : cases) {
        // Get() takes no size and reads the Screen, so each case starts from a fresh one; the
        // look-up is handed the ratio directly. 3440 / 1440 is 2.389 and 21 / 9 is 2.333, so a
        // name does not need an exact match.
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(c.width, c.height, 160.0f, {});
        EXPECT_EQ(ScreenRatio::Get(), c.type) << c.width << "x" << c.height;
        EXPECT_EQ(ResolutionUtils::LookupAspectRatio(static_cast<float>(c.width) / static_cast<float>(c.height)), c.name)
            << c.width << "x" << c.height;
    }
    Engine::Screen::Reset();
    // Exactly between 16:9 and 16:10 the earlier type wins.
    EXPECT_EQ(ScreenRatio::ForRatio((1.7777778f + 1.6f) / 2), ScreenRatio::Type::ratio16_9);
}

TEST(ResolutionUtils, FareyFractionFindsTheBestSmallFraction) {
    // The limit bounds the denominator only: 16/9 and 100/1 both pass with a limit of 9. With
    // limit 1, 2.5 lies midway between 2/1 and 3/1, and the upper one is expected.
    const struct {
        float value;
        int limit;
        Pair fraction;
    } cases[] = {
        {1.7777778f, 9, {16, 9}}, {0.5625f, 9, {4, 7}}, {1.6f, 9, {8, 5}}, {1.0f, 9, {1, 1}},
        {3.14159265f, 9, {22, 7}}, {0.001f, 9, {0, 1}},  {2.5f, 1, {3, 1}}, {2.5f, 2, {5, 2}}, {100.0f, 9, {100, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolutionUtils::FareyFraction(c.value, c.limit), c.fraction) << c.value << " limit " << c.limit;
    // These names are not in lowest terms: 8/5 is doubled to 16:10, and 2/1, 8/3 and 5/3 are
    // widened to a second number of 9.
    EXPECT_EQ(ResolutionUtils::CalculateAspectRatio(1.6f), (Pair{16, 10}));
    EXPECT_EQ(ResolutionUtils::CalculateAspectRatio(2.0f), (Pair{18, 9}));
    EXPECT_EQ(ResolutionUtils::CalculateAspectRatio(8.0f / 3.0f), (Pair{24, 9}));
    EXPECT_EQ(ResolutionUtils::CalculateAspectRatio(5.0f / 3.0f), (Pair{15, 9}));
}

TEST(ResolutionUtils, FareyFractionRefusesValuesItCannotApproximate) {
    // NaN fails every ordered comparison and infinity is above zero, so a bare value <= 0 test
    // would let both through.
    const float bad[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        try {
            ResolutionUtils::FareyFraction(v, 9);
            // Records a failure without leaving the loop, so the remaining values are still tried.
            ADD_FAILURE() << v << " was accepted";
        } catch (const Base::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("Must be > 0"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("value"), std::string::npos);
        }
    }
    EXPECT_THROW(ResolutionUtils::FareyFraction(1.5f, 0), Base::ArgumentOutOfRangeException);
    // A zero height reaches the approximation through the look-up.
    EXPECT_THROW(ResolutionUtils::LookupAspectRatio(1920.0f / 0.0f), Base::ArgumentOutOfRangeException);
}

// The list outlives a test unless Reset() drops it; without that, one test's native size would
// decide the next one's entries.
class ResolutionList : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::Reset();
        ResolutionUtils::Reset();
    }
    void TearDown() override {
        ResolutionUtils::Reset();
        Engine::Screen::Reset();
    }
};

TEST_F(ResolutionList, NativeSupportedAndStandardHeightsLargestFirst) {
    Engine::Screen::SetNativeFacts(1920, 1080, 160.0f, {});
    Engine::Screen::SetSupportedResolutions({{1920, 1080, 60}});
    // Opened before the first Resolutions() call, which builds the list and logs the native size.
    Engine::ScopedLogCapture log;
    const auto& list = ResolutionUtils::Resolutions();
    EXPECT_NE(log.Text().find("Native resolution: 1920x1080"), std::string::npos);
    // The native size and the engine's equal entry make one. The heights 900 and 720 at 16:9 give
    // 900 * 16 / 9 = 1600 and 720 * 16 / 9 = 1280.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ToString(), "1920 x 1080 (16:9)");
    EXPECT_TRUE(list[0].FitNativeAspectRatio);
    EXPECT_EQ(static_cast<Pair>(list[1]), (Pair{1600, 900}));
    EXPECT_EQ(static_cast<Pair>(list[2]), (Pair{1280, 720}));
    EXPECT_TRUE(ResolutionUtils::ResolutionExists(1600, 900));
    EXPECT_FALSE(ResolutionUtils::ResolutionExists(2560, 1440));

    // Built once: a later engine list is not looked at.
    Engine::Screen::SetSupportedResolutions({{800, 600, 60}});
    ResolutionUtils::Initialise();
    EXPECT_EQ(&ResolutionUtils::Resolutions(), &list);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(ResolutionList, EngineEntriesAreKeptOnceAndFlaggedAsReported) {
    Engine::Screen::SetNativeFacts(2400, 1080, 400.0f, {});
    Engine::Screen::SetSupportedResolutions({{2400, 1080, 60}, {1280, 720, 60}, {1600, 720, 60}, {1280, 720, 90}});
    const auto& list = ResolutionUtils::Resolutions();
    std::vector<std::string> texts;
    for (const auto& r : list) texts.push_back(r.ToString() + (r.FitNativeAspectRatio ? " fit" : ""));
    // The native entry keeps its fit mark although the engine lists that size too. 2000x900 comes
    // from height 900 at 20:9 and is marked; 1600x720 has the same shape but was reported by the
    // engine, so it is not. The two 1280x720 rates merge, and at equal heights the wider entry
    // comes first.
    EXPECT_EQ(texts, (std::vector<std::string>{"2400 x 1080 (20:9) fit", "2000 x 900 (20:9) fit",
                                               "1600 x 720 (20:9)", "1280 x 720 (16:9)"}));
}

}  // namespace
}  // namespace Vitrel
