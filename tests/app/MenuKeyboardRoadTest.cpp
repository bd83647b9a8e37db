// Player one's keyboard on the shipped menus, pressed through the input
// system as a player presses it: the game's input service, its screen
// manager and the screens' focus.
#include "BootedGame.h"

#include "engine/ui/EventSystem.h"
#include "ui/menus/leaderboards/LeaderboardsScreen.h"
#include "ui/menus/mainmenu/MainMenuScreen.h"
#include "ui/menus/modemenu/ModeMenuScreen.h"

namespace Vitrel::Tests {
namespace {

class MenuKeyboardRoad : public BootedGame {
protected:
    // The object the player sees focused: the event system's selection.
    std::string Focused() const {
        Engine::EventSystem* events = Engine::EventSystem::current();
        Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        return selected ? selected->name() : "(none)";
    }
    // Presses `key` until `focused` has the focus, at most `presses` times.
    bool PressUntilFocused(const char* key, const std::string& focused, int presses = 6) {
        for (int i = 0; i < presses && Focused() != focused; ++i) Press(key);
        return Focused() == focused;
    }
    void MoveMouse(float x, float y) {
        input->QueueValue(*input->mouse()->TryGetControl("position"), Engine::Vector2(x, y));
        input->QueueValue(*input->mouse()->TryGetControl("delta"), Engine::Vector2(4, 4));
        Frames(1);
        input->QueueValue(*input->mouse()->TryGetControl("delta"), Engine::Vector2(0, 0));
        Frames(3);
    }
};

TEST_F(MenuKeyboardRoad, AfterEscapeOnTheMainMenuTheArrowsStillMoveTheFocus) {
    ASSERT_TRUE(ReachMainMenu()) << log.Text();
    ASSERT_EQ(Focused(), "PlayButton");
    Press("downArrow");
    EXPECT_EQ(Focused(), "SettingsButton");

    struct Case {
        const char* what;
        bool mouseFirst;
    };
    for (const Case& c : {Case{"keyboard only", false}, Case{"after the mouse moved", true}}) {
        SCOPED_TRACE(c.what);
        if (c.mouseFirst) MoveMouse(40, 40);
        Press("escape");
        Frames(30);
        ASSERT_EQ(Current(), UIId::MainMenu) << "the main menu has no cancel";
        const std::string before = Focused();
        Press("downArrow");
        EXPECT_NE(Focused(), before);
        EXPECT_NE(Focused(), "(none)");
        // Around the column: play, settings, go online (leaderboards wait
        // for the first-play tutorial).
        EXPECT_TRUE(PressUntilFocused("downArrow", "PlayButton"));
    }

    // Back from the carousel with Escape, the focus is where it was.
    Press("enter");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Play; }));
    Frames(30);
    Press("escape");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::MainMenu; }));
    Frames(30);
    EXPECT_EQ(Focused(), "PlayButton");
    Press("downArrow");
    EXPECT_EQ(Focused(), "SettingsButton");
}

TEST_F(MenuKeyboardRoad, TheArrowsReachEveryButtonOfTheModeCarousel) {
    ASSERT_TRUE(ReachMainMenu()) << log.Text();
    Press("enter");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Play; }));
    Frames(60);
    auto* carousel = CurrentScreen<UI::ModeMenuScreen>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_TRUE(carousel->m_scrollGrid->StripSelected());

    Press("downArrow");
    EXPECT_EQ(Focused(), "Back");
    Press("rightArrow");
    EXPECT_EQ(Focused(), "LeaderboardsButton");
    Press("upArrow");
    EXPECT_TRUE(carousel->m_scrollGrid->StripSelected());
    EXPECT_EQ(Focused(), "(none)") << "the card holds the focus again";
    Press("downArrow");
    Press("rightArrow");
    ASSERT_EQ(Focused(), "LeaderboardsButton");

    // Return on the focused button opens what a click opens.
    Press("enter");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Leaderboards; })) << log.Text();
    EXPECT_NE(CurrentScreen<UI::LeaderboardsScreen>(), nullptr);
    Frames(30);
    Press("escape");
    ASSERT_TRUE(RunUntil([&] { return Current() == UIId::Play; }));
    Frames(30);
    // The carousel is built again on the card it had (the screen manager
    // keeps a menu's chosen index), with the focus on the strip.
    carousel = CurrentScreen<UI::ModeMenuScreen>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_TRUE(carousel->m_scrollGrid->StripSelected());
    Press("downArrow");
    ASSERT_EQ(Focused(), "Back");
    Press("enter");
    EXPECT_TRUE(RunUntil([&] { return Current() == UIId::MainMenu; }));
}

TEST_F(MenuKeyboardRoad, GoingOnlineWithoutABackendEndsWithTheFocusOnGoOnline) {
    ASSERT_TRUE(ReachMainMenu()) << log.Text();
    ASSERT_TRUE(PressUntilFocused("downArrow", "GoOnlineButton"));
    Press("enter");
    auto* menu = CurrentScreen<UI::MainMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->SigningIn());
    ASSERT_TRUE(RunUntil([&] { return !menu->SigningIn(); })) << log.Text();
    Frames(2);
    EXPECT_EQ(Focused(), "GoOnlineButton") << "still offered, and focused";
    Press("upArrow");
    EXPECT_EQ(Focused(), "SettingsButton");
}

}  // namespace
}  // namespace Vitrel::Tests
