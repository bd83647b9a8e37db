// The options road on the booted game with player one's keyboard: main
// menu, Settings, Language, German; the options list and, after Back, the
// main menu read German.
#include "BootedGame.h"

#include "base/Unicode.h"
#include "engine/ui/Text.h"
#include "localisation/LocalisationManager.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/mainmenu/MainMenuScreen.h"
#include "ui/menus/options/CommonMenuScreen.h"
#include "ui/menus/options/LanguagesScreen.h"

namespace Vitrel::Tests {
namespace {

using Corvane::Localisation::LocalisationManager;

class OptionsRoad : public BootedGame {
protected:
    // The label of the options row of `key`, as the button shows it.
    std::string OptionsButton(UI::CommonMenuScreen& options, const std::string& key) {
        UI::CommonMenuScrollGrid* list = options.m_menuScrollGrid.get();
        const auto& rows = list->ButtonsData();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Label() != key) continue;
            auto* button = dynamic_cast<UI::CommonMenuButton*>(list->RowAt(static_cast<int>(i)));
            if (!button) return "<not shown>";
            for (const auto& visual : button->m_superButton->ActiveVisualInstances())
                if (auto* text = visual ? visual->GetComponent<Engine::Text>() : nullptr) return text->text();
        }
        return "<none>";
    }
    // The label the button named `name` shows.
    static std::string TextUnder(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Find(name);
        auto* text = go ? go->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

TEST_F(OptionsRoad, GermanChosenInTheLanguagesScreenReachesTheOptionsAndTheMainMenu) {
    ASSERT_TRUE(ReachMainMenu()) << log.Text();
    Press("downArrow");
    Press("enter");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Settings; })) << log.Text();
    Frames(30);
    auto* options = CurrentScreen<UI::CommonMenuScreen>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(OptionsButton(*options, "SETTINGS_LANGUAGE"), "Language");

    // Music, sound, vibration, quality, then the language button.
    for (int i = 0; i < 4; ++i) Press("downArrow");
    Press("enter");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Languages; })) << log.Text();
    Frames(30);
    auto* languages = CurrentScreen<UI::LanguagesScreen>();
    ASSERT_NE(languages, nullptr);
    UI::LanguageScrollGrid* grid = languages->m_languageScrollGrid.get();
    const auto& all = grid->Languages();
    const int german = static_cast<int>(std::find(all.begin(), all.end(), "german") - all.begin());
    ASSERT_LT(german, static_cast<int>(all.size()));
    // Three to a row: German sits under English.
    Press("downArrow");
    ASSERT_EQ(grid->SelectedIndex(), german);
    Press("enter");
    ASSERT_TRUE(RunUntil([] { return LocalisationManager::Instance()->CurrentLanguage() == "german"; }))
        << log.Text();

    Press("escape");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Settings; }));
    Frames(30);
    options = CurrentScreen<UI::CommonMenuScreen>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Base::Utf16ToUtf8(options->m_headerText->gameObject()->GetComponent<Corvane::UI::SmartText>()->text()),
              "Einstellungen");
    EXPECT_EQ(OptionsButton(*options, "SETTINGS_LANGUAGE"), "Sprache");

    Press("escape");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::MainMenu; }));
    Frames(30);
    EXPECT_EQ(TextUnder("PlayButton"), "Spielen");
    EXPECT_EQ(TextUnder("SettingsButton"), "Einstellungen");
}

// The options list's last two buttons open screens of their own (with the
// view data those screens need); Back from each returns to the options.
TEST_F(OptionsRoad, TheHowToPlayAndCreditsButtonsOpenTheirScreensAndBackReturns) {
    struct Case {
        int downs;  // from the first row: music, sound, vibration, quality, language, controls, ...
        UIId screen;
    };
    ASSERT_TRUE(ReachMainMenu()) << log.Text();
    Press("downArrow");
    Press("enter");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Settings; })) << log.Text();
    Frames(30);
    for (const Case& c : {Case{6, UIId::HowToPlay}, Case{7, UIId::Credits}}) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        for (int i = 0; i < c.downs; ++i) Press("downArrow");
        Press("enter");
        ASSERT_TRUE(RunUntil([&] { return Current() == c.screen; })) << log.Text();
        Frames(30);
        EXPECT_EQ(log.Text().find("Initialize ui first!"), std::string::npos) << log.Text();
        Press("escape");
        ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Settings; })) << log.Text();
        Frames(30);
        // Back on the options list, its focus is on the first row again.
        for (int i = 0; i < 10; ++i) Press("upArrow");
    }
}

}  // namespace
}  // namespace Vitrel::Tests
