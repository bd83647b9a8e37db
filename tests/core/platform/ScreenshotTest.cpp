/*
 * Checks the size, timing and log output of screen captures for a given screen, area and ratio.
 * GetScreenShot only takes the request; the callback comes while the next frame runs, so each test
 * asks, runs one frame and then looks at the result. Areas are fractions of the screen, and a
 * ratio of 0 leaves them untrimmed.
 */
#include "core/platform/Screenshot.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Corvane::Core {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    ~ScreenshotTest() override { Engine::Screen::Reset(); }
    Engine::Application app;
};

TEST_F(ScreenshotTest, TheCaptureIsTheAreaTrimmedToTheRatioAfterTheFrame) {
    struct Case {
        int width, height;
        Engine::Rect area;
        float ratio;
        int expectedWidth, expectedHeight;
        const char* constrainLine;  // null: no ratio line
        const char* captureLine;
    };
    // Only the side that is too long is cut, equally at both ends. For 1920x1080 at ratio 1 the
    // width becomes 1080, and the 840 pixels lost are split into 420 on each side, so x runs from
    // 420 to 1500. In the last case the area is 500 by 250, which already has ratio 2.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1, 1}, 0, 1920, 1080, nullptr, "x: 0 to 1920, y: 0 to 1080\n -> Texture size is 1920 by 1080"},
        {1920, 1080, {0, 0, 1, 1}, 1, 1080, 1080, "Constrain ratio from 1.7777778 to 1 : width 1920 to 1080",
         "x: 420 to 1500, y: 0 to 1080\n -> Texture size is 1080 by 1080"},
        {1080, 1920, {0, 0, 1, 1}, 1, 1080, 1080, "Constrain ratio from 0.5625 to 1 : height 1920 to 1080",
         "x: 0 to 1080, y: 420 to 1500\n -> Texture size is 1080 by 1080"},
        {1000, 500, {0.5f, 0.5f, 0.5f, 0.5f}, 2, 500, 250, nullptr,
         "x: 500 to 1000, y: 250 to 500\n -> Texture size is 500 by 250"},  // equal ratios change nothing
    };
    for (const Case& c : cases) {
        Engine::Screen::SetNativeFacts(c.width, c.height, 160, Engine::Rect(0, 0, float(c.width), float(c.height)));
        // The callback refers to these two variables, so they have to live until the frame below
        // has run.
        std::shared_ptr<Engine::Texture2D> captured;
        int calls = 0;
        Engine::ScopedLogCapture log;
        Screenshot::Instance()->GetScreenShot(c.area, c.ratio, [&](std::shared_ptr<Engine::Texture2D> texture) {
            captured = std::move(texture);
            ++calls;
        });
        EXPECT_EQ(log.Text().find("DoScreenShot"), std::string::npos);  // nothing before the end of the frame
        app.RunFrames(1, 0.02);
        ASSERT_EQ(calls, 1);
        ASSERT_NE(captured, nullptr);
        EXPECT_EQ(captured->width(), c.expectedWidth) << c.width << "x" << c.height << " ratio " << c.ratio;
        EXPECT_EQ(captured->height(), c.expectedHeight);
        if (c.constrainLine) EXPECT_NE(log.Text().find(c.constrainLine), std::string::npos) << log.Text();
        else EXPECT_EQ(log.Text().find("Constrain ratio"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find(std::string("DoScreenShot captures pixels... ") + c.captureLine), std::string::npos)
            << log.Text();
    }
}

TEST_F(ScreenshotTest, AnEmptyAreaGivesNoImage) {
    Engine::Screen::SetNativeFacts(800, 600, 160, Engine::Rect(0, 0, 800, 600));
    int calls = 0;
    // Starts out as a real texture, so finding null later proves that the callback delivered it.
    std::shared_ptr<Engine::Texture2D> captured = Engine::Texture2D::Create(1, 1);
    Engine::ScopedLogCapture log;
    // A width of 0 gives no pixels to capture, even though the height is half the screen.
    Screenshot::Instance()->GetScreenShot(Engine::Rect(0.5f, 0.5f, 0, 0.5f), 0, [&](std::shared_ptr<Engine::Texture2D> t) {
        captured = std::move(t);
        ++calls;
    });
    app.RunFrames(1, 0.02);
    // The callback still comes exactly once, so a caller waiting for it gets its answer, a null
    // image, along with one warning in the log.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(captured, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace Corvane::Core
