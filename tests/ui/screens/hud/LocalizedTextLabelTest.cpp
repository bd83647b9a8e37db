// The first-generation text label: capitals, one space and the addition as
// given; only the latest string is followed; and the game-over display's
// choice of key by the credits left.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "tests/ui/screens/hud/TestLocales.h"
#include "ui/screens/hud/GameOverScreen.h"
#include "ui/screens/hud/LocalizedTextLabel.h"

namespace Vitrel::UI::Test {
namespace {

// One label takes the cases in turn, so each SetText has to replace both the string and the
// addition left by the case before.
TEST(LocalizedTextLabel, ShowsTheStringInCapitalsWithTheAdditionAsGiven) {
    Engine::Application app;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<LocalizedTextLabel>();
    struct Case {
        const char* text;
        const char* addition;
        const char* shown;
    };
    // An empty addition drops the separating space too: "Lives lost" shows as "LIVES LOST" with no
    // blank at its end. Capitals reach beyond ASCII (è becomes È), while the addition keeps its
    // own case.
    const Case cases[] = {
        {"Score", "1,234 pts", "SCORE 1,234 pts"},
        {"Lives lost", "", "LIVES LOST"},
        {"Très bien", "x2", "TRÈS BIEN x2"},
    };
    for (const Case& c : cases) {
        label->SetText(std::make_shared<SetLocale>(c.text), c.addition);
        EXPECT_EQ(label->ShownText(), c.shown);
    }
}

TEST(LocalizedTextLabel, FollowsOnlyTheLatestStringThroughLanguageChanges) {
    Engine::Application app;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<LocalizedTextLabel>();
    auto first = std::make_shared<SetLocale>("time up");
    auto second = std::make_shared<SetLocale>("game over");
    label->SetText(first, "");
    first->Change("temps écoulé");
    EXPECT_EQ(label->ShownText(), "TEMPS ÉCOULÉ");
    label->SetText(second, "7");
    // The label has already moved to the second string, so a subscription left on the first would
    // put "TIEMPO" on show here.
    first->Change("tiempo");
    EXPECT_EQ(label->ShownText(), "GAME OVER 7");
    // The addition was given once, with SetText, and has to survive a change of language.
    second->Change("fin");
    EXPECT_EQ(label->ShownText(), "FIN 7");
}

TEST(GameOverScreen, TheCalloutIsGameOverOnlyWithNoCreditsLeft) {
    Engine::Application app;
    auto* screen = Engine::GameObject::Create("GameOver")->AddComponent<GameOverScreen>();
    EXPECT_EQ(screen->LocaleToShowOnEnd(0), "GAMEOVER");
    // -1 counts as credits left: the choice turns on zero itself, not on zero or less.
    for (int credits : {1, 2, 3, -1}) EXPECT_EQ(screen->LocaleToShowOnEnd(credits), "LIVES_LOST") << credits;
}

}  // namespace
}  // namespace Vitrel::UI::Test
