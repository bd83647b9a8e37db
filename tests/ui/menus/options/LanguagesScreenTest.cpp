// The shipped languages grid: the focus starts on the current language,
// the current toggle cannot be turned off, a change moves the "on" state
// from the old language to the new one without toggle events, and each
// name has a font that can show it; the platform profile hears the
// language that actually loaded.
#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "platform/sdk/IProfilesApi.h"
#include "platform/sdk/LumoraGamesSdk.h"
#include "platform/sdk/SdkProvider.h"
#include "platform/sdk/WorkerPool.h"
#include "ui/menus/options/LanguagesScreen.h"

using namespace OptionsTest;
using Vitrel::UI::LanguageItem;
using Vitrel::UI::LanguageScrollGrid;
using Vitrel::UI::LanguagesScreen;

namespace {

class Languages : public Options {
protected:
    // Each test starts on the platform's placeholder profile, whatever an
    // earlier test told it.
    void SetUp() override {
        Vitrel::MultiProfileManager::Destroy();
        Lumora::Games::SdkProvider::ResetForTests();
        Options::SetUp();
    }
    void TearDown() override {
        Options::TearDown();
        Lumora::Games::SdkProvider::ResetForTests();
    }
    void OpenLanguages() {
        screen = OpenScreen<LanguagesScreen>("UI/Screens/Languages/Languages", "UI/Screens/Languages/LanguagesContent",
                                             languagesData);
        ASSERT_NE(screen, nullptr);
        grid = screen->m_languageScrollGrid.get();
        ASSERT_NE(grid, nullptr);
    }
    int IndexOf(const std::string& language) const {
        const auto& all = grid->Languages();
        auto it = std::find(all.begin(), all.end(), language);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }
    // Shows the item of `language`, focused, and answers it.
    LanguageItem* Show(const std::string& language) {
        grid->SetSelectedIndex(IndexOf(language));
        Step(20);
        return grid->ItemAt(IndexOf(language));
    }

    // The profile's preferred language once the platform's workers answered.
    static std::string ProfileLanguage() {
        EXPECT_TRUE(Lumora::Games::WorkerPool::Shared().WaitUntilIdle());
        auto* profiles = Lumora::Games::LumoraGamesSdk::Instance().ProfilesApi();
        if (!profiles) return "no profiles";
        auto current = profiles->GetCurrentProfile();
        return current.Data ? current.Data->PreferredLanguage : "no profile";
    }

    std::shared_ptr<Vitrel::UI::Data::Content::GenericContentData> languagesData;
    LanguagesScreen* screen = nullptr;
    LanguageScrollGrid* grid = nullptr;
};

TEST_F(Languages, TheFocusStartsOnTheCurrentLanguage) {
    ChangeLanguage("german");
    ASSERT_NO_FATAL_FAILURE(OpenLanguages());
    EXPECT_EQ(grid->Languages().size(), manager->SupportedLanguages().size());
    EXPECT_EQ(grid->SelectedIndex(), IndexOf("german"));
    LanguageItem* item = grid->ItemAt(IndexOf("german"));
    ASSERT_NE(item, nullptr) << "the grid jumped to it";
    EXPECT_TRUE(item->Toggle()->IsOn());
}

TEST_F(Languages, TheCurrentLanguagesToggleStaysOn) {
    ASSERT_NO_FATAL_FAILURE(OpenLanguages());
    LanguageItem* english = Show("english");
    ASSERT_NE(english, nullptr);
    english->Toggle()->SetIsOn(false);
    Step(5);
    EXPECT_TRUE(english->Toggle()->IsOn());
    EXPECT_EQ(manager->CurrentLanguage(), "english");
}

TEST_F(Languages, AChangeMovesTheOnStateWithoutToggleEvents) {
    ASSERT_NO_FATAL_FAILURE(OpenLanguages());
    LanguageItem* english = Show("english");
    LanguageItem* french = Show("french");
    ASSERT_TRUE(english && french) << "both in view";
    int events = 0;
    english->Toggle()->OnValueChanged.Add([&](bool) { ++events; });
    french->Toggle()->OnValueChanged.Add([&](bool) { ++events; });
    grid->DoAction();  // a submit presses the focused toggle
    EXPECT_EQ(events, 1) << "the press itself";
    for (int i = 0; i < 200 && manager->CurrentLanguage() != "french"; ++i) Step();
    Step(2);
    EXPECT_EQ(manager->CurrentLanguage(), "french");
    EXPECT_TRUE(french->Toggle()->IsOn());
    EXPECT_FALSE(english->Toggle()->IsOn());
    EXPECT_EQ(events, 1) << "the redraw moves the state silently";
}

TEST_F(Languages, TheProfileHearsTheLanguageThatLoadedNotTheOneAsked) {
    ASSERT_NO_FATAL_FAILURE(OpenLanguages());
    LanguageItem* item = Show("english");
    ASSERT_NE(item, nullptr);
    auto change = [&](const char* language) {
        item->Populate(language, false, grid->m_defaultFont);
        Base::Task<void> task = item->ChangeLanguage();
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) Step();
        EXPECT_TRUE(task.IsCompleted()) << language;
    };
    change("french");
    EXPECT_EQ(manager->CurrentLanguage(), "french");
    EXPECT_EQ(ProfileLanguage(), "fr-FR");

    // The profile is told something else meanwhile; then a change no table
    // can load falls back to French, and the profile hears French again,
    // not the unknown name (which it would take for English).
    (void)Lumora::Games::LumoraGamesSdk::Instance().ProfilesApi()->SetPreferredLanguage("de");
    ASSERT_EQ(ProfileLanguage(), "de");
    change("klingon");
    EXPECT_EQ(manager->CurrentLanguage(), "french");
    EXPECT_EQ(ProfileLanguage(), "fr-FR");
}

TEST_F(Languages, ArabicAndThaiHaveTheirOwnFontsAndTheRestTheDefault) {
    ASSERT_NO_FATAL_FAILURE(OpenLanguages());
    const auto& fallback = grid->m_defaultFont;
    ASSERT_NE(fallback, nullptr);
    const auto& arabic = grid->FontOf("arabic");
    const auto& thai = grid->FontOf("thai");
    ASSERT_TRUE(arabic && thai);
    EXPECT_NE(arabic, fallback);
    EXPECT_NE(thai, fallback);
    EXPECT_NE(arabic, thai);
    EXPECT_EQ(grid->FontOf("german"), fallback) << "no font-map entry";
}

}  // namespace
