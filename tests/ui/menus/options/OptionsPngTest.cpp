// The shipped options screens drawn offscreen. options_list.png: the music
// row muted (dimmed fill, grey thumb), the sound row at 70 %, the vibration
// option focused on "Medium" and the button rows below. languages_grid.png:
// the languages grid scrolled to Arabic and Thai, each name in its own
// script, English on.
#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "ui/menus/options/LanguagesScreen.h"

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

TEST_F(OptionsPng, TheLanguagesGridWithArabicAndThaiNames) {
    std::shared_ptr<Vitrel::UI::Data::Content::GenericContentData> content;
    auto* languages = OpenScreen<Vitrel::UI::LanguagesScreen>("UI/Screens/Languages/Languages",
                                                              "UI/Screens/Languages/LanguagesContent", content);
    ASSERT_NE(languages, nullptr);
    Vitrel::UI::LanguageScrollGrid* grid = languages->m_languageScrollGrid.get();
    const auto& all = grid->Languages();
    const int arabic = static_cast<int>(std::find(all.begin(), all.end(), "arabic") - all.begin());
    ASSERT_LT(arabic, static_cast<int>(all.size()));
    grid->SetSelectedIndex(arabic);
    Step(20);
    ASSERT_NE(grid->ItemAt(arabic), nullptr);
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "languages_grid.png");
    const int thai = static_cast<int>(std::find(all.begin(), all.end(), "thai") - all.begin());
    ASSERT_LT(thai, static_cast<int>(all.size()));
    grid->SetSelectedIndex(thai);
    Step(20);
    ASSERT_NE(grid->ItemAt(thai), nullptr);
    Engine::Image end = screen->Frame(2, 0.02);
    screen->Save(end, "languages_grid_end.png");
}

}  // namespace
