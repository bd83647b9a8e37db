// The shipped options list drawn offscreen: the music row muted (dimmed
// fill, grey thumb), the sound row at 70 %, the vibration option focused on
// "Medium" and the button rows below: options_list.png in the test output
// folder.
#include <gtest/gtest.h>

#include "OptionsFixture.h"

using namespace OptionsTest;
using Vitrel::Audio::AudioType;

namespace {

class OptionsPng : public Options {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(960, 540));
        Options::SetUp();
    }
    void TearDown() override {
        Options::TearDown();
        CloseOffscreen();
    }
};

TEST_F(OptionsPng, AMutedSliderAFocusedOptionAndTheButtons) {
    volumes.entries[AudioType::Music] = {true, 0.4f};
    volumes.entries[AudioType::Effect] = {false, 0.7f};
    saver->ControlsData()->SetControllerVibration(2);
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    FocusRow(RowIndex("SETTINGS_VIBRATION"));
    ASSERT_TRUE(list->ShowSelection());
    auto* muted = RowAt<CommonMenuSlider>(0);
    ASSERT_NE(muted, nullptr);
    EXPECT_TRUE(muted->m_sliderThumbDisabled->activeSelf());
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "options_list.png");
}

}  // namespace
