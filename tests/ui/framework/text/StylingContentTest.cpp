// The game's palette, fonts, styles and image set as shipped, read through
// the configuration registry.
#include <gtest/gtest.h>

#include "StylingFixture.h"
#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "ui/framework/text/InlineImageSet.h"

namespace Corvane::UI {
namespace {

// Reads the game's own styling assets through the same static lists the game asks. Setup registers
// the content and drops the registry and the cached lists, so the next Instance() call looks the
// assets up again; teardown clears them before the resources are unloaded. The tests capture the
// log while they load and query, so an asset that loads with a warning fails too.
class ShippedStyling : public Testing::StylingRegistry {
protected:
    void SetUp() override {
        RegisterGameContent();
        Core::ConfigManager::s_instance.reset();
        ResetLists();
    }
    void TearDown() override {
        Testing::StylingRegistry::TearDown();
        Engine::Resources::UnloadAll();
    }
};

TEST_F(ShippedStyling, EveryWorldHasAnOverrideSetAndTheStylesFollowThePalette) {
    Engine::ScopedLogCapture engineLog;
    Testing::CoreLogCapture log;
    auto palette = MasterColourList::Instance();
    auto styles = CustomStylesList::Instance();
    ASSERT_NE(palette, nullptr) << engineLog.Text();
    ASSERT_NE(styles, nullptr);
    // Copied while no override is active, so every world is compared with the plain palette.
    const Engine::Color base = palette->GetColour("Accent").Colour();
    for (int world = 1; world <= 10; ++world) {
        SCOPED_TRACE(world);
        palette->SetActiveOverride("World" + std::to_string(world));
        // Names count from 1 and indices from 0: "World3" must be set number 2.
        EXPECT_EQ(palette->ActiveOverrideIndex(), world - 1);
        EXPECT_NE(palette->GetColour("Accent").Colour(), base);
        // The style is asked again after each switch, so it must follow the active override and
        // not keep an earlier colour.
        EXPECT_EQ(styles->GetStyle("Emphasis").colour, palette->GetColour("Accent").Colour());
    }
    // Back to the base palette, so the styles below are checked without an override.
    palette->UnsetActiveOverride();
    for (const auto& style : styles->CustomStyles()) EXPECT_NE(styles->GetStyle(style.Key()).colour, Engine::Color(1, 0, 1, 1));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(engineLog.Count(Engine::LogType::Error) + engineLog.Count(Engine::LogType::Warning), 0) << engineLog.Text();
}

TEST_F(ShippedStyling, TheDefaultFontAndTheTimerImageLoad) {
    Engine::ScopedLogCapture engineLog;
    auto fonts = GlobalFontList::Instance();
    ASSERT_NE(fonts, nullptr);
    EXPECT_NE(fonts->GetFont("Default").Font(), nullptr);
    auto images = Engine::Resources::Load<InlineImageSet>("UI/InlineImages");
    ASSERT_NE(images, nullptr) << engineLog.Text();
    const auto* timer = images->GetByKey("Timer");
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->Image, nullptr);
    EXPECT_EQ(timer->Image->rect().width, 32.0f);
    EXPECT_EQ(engineLog.Count(Engine::LogType::Error) + engineLog.Count(Engine::LogType::Warning), 0) << engineLog.Text();
}

}  // namespace
}  // namespace Corvane::UI
