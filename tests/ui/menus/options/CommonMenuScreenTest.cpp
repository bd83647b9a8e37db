// The shipped options list: which rows it shows, how the focus moves, how
// the volume and option rows answer the keys, and when it saves.
#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "base/Unicode.h"
#include "engine/ui/Text.h"
#include "platform/saving/DataType.h"
#include "ui/framework/text/SmartText.h"
#include "ui/screens/data/UISelectItemData.h"

using namespace OptionsTest;
using Vitrel::Audio::AudioType;
using Vitrel::Saving::DataType;

namespace {

// Reads the text actually on screen through the component's game object, so any component beside
// the text will do. The object must carry a SmartText, since the lookup result is used unchecked.
std::string Text(const Engine::Component* c) {
    return Base::Utf16ToUtf8(c->gameObject()->GetComponent<Corvane::UI::SmartText>()->text());
}

TEST_F(Options, TheListShowsEachRowByItsKindAndHidesTheScoreModeOutsideAWorld) {
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_EQ(Text(menu->m_headerText.get()), "Settings");
    std::vector<std::string> labels;
    // Label() gives the localisation key, not the translated text, so this comparison checks rows
    // and their order whatever the language.
    for (const auto& row : list->ButtonsData()) labels.push_back(row->Label());
    EXPECT_EQ(labels, (Strings{"SETTINGS_MUSIC", "SETTINGS_SOUND", "SETTINGS_VIBRATION", "SETTINGS_QUALITY",
                               "SETTINGS_LANGUAGE", "SETTINGS_CONTROLS", "SETTINGS_HOW_TO_PLAY", "SETTINGS_CREDITS"}));
    // One row of each kind is sampled. The cast gives null for a row of another kind as well as
    // for a missing row, so each line checks both.
    EXPECT_NE(dynamic_cast<CommonMenuSlider*>(list->RowAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<CommonMenuOption*>(list->RowAt(2)), nullptr);
    EXPECT_NE(dynamic_cast<CommonMenuButton*>(list->RowAt(4)), nullptr);
    EXPECT_FALSE(list->ShowSelection()) << "the focus stays hidden until a key is pressed";
}

TEST_F(Options, DownOnTheLastRowNeitherMovesNorSounds) {
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    // With the eight rows of the shipped list this is index 7.
    const int last = static_cast<int>(list->ButtonsData().size()) - 1;
    FocusRow(last);
    // Focusing the row may itself have played sounds; clearing them here leaves only what the Down
    // press below causes. That press still returns true, so the key counts as handled although the
    // focus stays put.
    sounds.events.clear();
    EXPECT_TRUE(list->OnInputNavigationDown());
    EXPECT_EQ(list->SelectedIndex(), last);
    EXPECT_TRUE(sounds.events.empty());
    EXPECT_TRUE(list->OnInputNavigationUp());
    EXPECT_EQ(list->SelectedIndex(), last - 1);
    EXPECT_EQ(sounds.events.size(), 1u) << "a move plays the new row's selection sound";
}

// FocusRow is avoided here because it sends a horizontal press of its own, which would use up the
// very press under test.
TEST_F(Options, TheFirstHorizontalPressOnlyRevealsTheFocus) {
    volumes.entries[AudioType::Music] = {false, 0.5f};
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_TRUE(list->OnInputNavigationRight());
    EXPECT_TRUE(list->ShowSelection());
    EXPECT_EQ(volumes.GetVolume(AudioType::Music).second, 0.5f);
}

// A volume is scaled by ten and rounded, with ties going to the even step: 0.25 gives 2.5 and so
// 2, 0.75 gives 7.5 and so 8, while 0.34 gives 3.4 and so 3. Both ties are exact in binary, so
// float error cannot tip them.
TEST_F(Options, TheSliderShowsVolumesInTenthsWithHalvesToEven) {
    struct Case {
        float volume;
        int step;
    };
    for (Case c : {Case{0.25f, 2}, Case{0.75f, 8}, Case{0.0f, 0}, Case{1.0f, 10}, Case{0.34f, 3}}) {
        EXPECT_EQ(CommonMenuSlider::StepOf(c.volume), c.step) << c.volume;
    }
    // The volumes are set before the screen opens, so the sliders have to pick them up while being
    // populated.
    volumes.entries[AudioType::Music] = {false, 0.25f};
    volumes.entries[AudioType::Effect] = {false, 0.75f};
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_EQ(RowAt<CommonMenuSlider>(0)->m_volumeSlider->value(), 2.0f);
    EXPECT_EQ(RowAt<CommonMenuSlider>(1)->m_volumeSlider->value(), 8.0f);
}

TEST_F(Options, TheSliderStepsWithinItsEndsAndAnEndPressIsNotConsumed) {
    struct Case {
        float volume;
        bool right;
        bool consumed;
        float after;
    };
    // Each case gives the start volume, the key, whether it is consumed and the volume afterwards.
    // From 0.5 the slider stands at step 5, so Right leads to step 6 and 0.6, and Left to 0.4; at
    // 0 and 1 the outward key returns false and changes nothing.
    for (Case c : {Case{0.0f, false, false, 0.0f}, Case{1.0f, true, false, 1.0f}, Case{0.5f, true, true, 0.6f},
                   Case{0.5f, false, true, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << c.volume << (c.right ? " right" : " left"));
        volumes.entries[AudioType::Music] = {false, c.volume};
        ASSERT_NO_FATAL_FAILURE(OpenOptions());
        FocusRow(0);
        sounds.events.clear();
        EXPECT_EQ(c.right ? list->OnInputNavigationRight() : list->OnInputNavigationLeft(), c.consumed);
        // Tenths such as 0.6 have no exact float value, hence the tolerance.
        EXPECT_NEAR(volumes.GetVolume(AudioType::Music).second, c.after, 1e-6);
        EXPECT_EQ(sounds.events.empty(), !c.consumed) << "only a step plays the slide sound";
        // The next case opens a new screen and overwrites root, so this one must be destroyed
        // first. Clearing root keeps TearDown from destroying it twice if the next open fails.
        // From here until the next OpenOptions, menu and list point to destroyed objects.
        Engine::Object::DestroyImmediate(root);
        root = nullptr;
        Step(1);
    }
}

TEST_F(Options, AMutedRowIgnoresTheKeysCannotBeDraggedAndSubmitUnmutes) {
    volumes.entries[AudioType::Music] = {true, 0.5f};
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    FocusRow(0);
    auto* slider = RowAt<CommonMenuSlider>(0);
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->m_volumeSlider->interactable());
    EXPECT_TRUE(slider->m_sliderThumbDisabled->activeSelf());
    EXPECT_EQ(slider->m_sliderFill->alpha(), CommonMenuSlider::kMutedAlpha);
    // Unlike the end presses of an audible slider, these are refused at 0.5, where a step either
    // way would be possible, so the mute alone explains the result.
    EXPECT_FALSE(list->OnInputNavigationRight());
    EXPECT_FALSE(list->OnInputNavigationLeft());
    EXPECT_EQ(volumes.GetVolume(AudioType::Music).second, 0.5f);
    // The grid is passed rather than the row: the submit acts on whichever row has the focus, here
    // row 0.
    menu->OnWidgetClicked(*list);
    EXPECT_FALSE(volumes.GetVolume(AudioType::Music).first) << "submit toggles the mute";
    EXPECT_TRUE(slider->m_volumeSlider->interactable());
    EXPECT_EQ(slider->m_sliderFill->alpha(), 1.0f);
}

TEST_F(Options, AnOptionStopsAtItsEndsAndItsArrowsFollow) {
    // Vibration 0 is the first option, "Off", and must be stored before opening so that the row
    // starts there. Three presses to the right then walk through "Low" and "Medium" to "High",
    // which is stored as 3.
    saver->ControlsData()->SetControllerVibration(0);
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    const int row = RowIndex("SETTINGS_VIBRATION");
    FocusRow(row);
    auto* option = RowAt<CommonMenuOption>(row);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(Text(option->m_value.get()), "Off");
    EXPECT_FALSE(option->m_leftButton->interactable());
    EXPECT_FALSE(list->OnInputNavigationLeft()) << "nothing before the first option";
    for (const char* value : {"Low", "Medium", "High"}) {
        EXPECT_TRUE(list->OnInputNavigationRight());
        EXPECT_EQ(Text(option->m_value.get()), value);
    }
    EXPECT_FALSE(option->m_rightButton->interactable());
    EXPECT_FALSE(list->OnInputNavigationRight()) << "options do not wrap";
    EXPECT_EQ(Text(option->m_value.get()), "High");
    EXPECT_EQ(saver->ControlsData()->ControllerVibration(), 3);
    // The saver already holds the new value, but the store behind it has seen no write.
    EXPECT_EQ(keeper.writes, 0) << "the list itself writes nothing";
}

TEST_F(Options, ALanguageChangeRelabelsAButtonRowWithTheSameItem) {
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    auto* button = RowAt<CommonMenuButton>(RowIndex("SETTINGS_CREDITS"));
    ASSERT_NE(button, nullptr);
    // Looks the text up afresh on each call, since a rebuild may replace the visual instances and
    // a kept pointer could go stale.
    auto label = [&] {
        for (const auto& visual : button->m_superButton->ActiveVisualInstances())
            if (auto* text = visual ? visual->GetComponent<Engine::Text>() : nullptr) return text->text();
        return std::string("<none>");
    };
    EXPECT_EQ(label(), "Credits");
    ChangeLanguage("german");
    list->SetSelectionActive(true);  // the rows are populated again
    Step(2);
    EXPECT_NE(label(), "Credits") << "rebuilt in the new language";
}

TEST_F(Options, FocusLossSavesTheSettingsOnlyWhileTheScreenIsActive) {
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    focus->OnFocusEvent.Invoke(true);
    // Gaining the focus must not save. The count then goes to 1 on the first loss, stays there
    // while the screen is deactivated, and reaches 2 once it is active again.
    EXPECT_EQ(keeper.writes, 0);
    focus->OnFocusEvent.Invoke(false);
    EXPECT_EQ(keeper.writes, 1);
    EXPECT_TRUE(keeper.stored.count(DataType::Settings));
    menu->Deactivate(Mirel::UI::Data::DeactivateMode::Input);  // a popup covers it
    focus->OnFocusEvent.Invoke(false);
    EXPECT_EQ(keeper.writes, 1);
    menu->Activate();
    focus->OnFocusEvent.Invoke(false);
    EXPECT_EQ(keeper.writes, 2);
}

}  // namespace
