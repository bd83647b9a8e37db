/*
 * Tests that console-specific control texts replace a language's own texts only under keys the
 * language already has, so an empty table stays empty and no key is added.
 */
#include "ui/menus/widgets/ControlsConsoleLocales.h"

#include <gtest/gtest.h>

namespace {

using Table = std::map<std::string, std::string>;

TEST(ControlsConsoleLocales, OverwritesOnlyTheKeysTheLanguageHas) {
    Vitrel::UI::ControlsConsoleLocales console;
    console._dic = {{"CONTROLS_JUMP", "Press Cross"}, {"CONTROLS_PAUSE", "Press Options"}};
    struct Case {
        const char* name;
        Table locales, expected;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"one shared key",
         {{"CONTROLS_JUMP", "Press A"}, {"TITLE", "Vitrel"}},
         {{"CONTROLS_JUMP", "Press Cross"}, {"TITLE", "Vitrel"}}},
        {"both keys",
         {{"CONTROLS_JUMP", "Press A"}, {"CONTROLS_PAUSE", "Press Start"}},
         {{"CONTROLS_JUMP", "Press Cross"}, {"CONTROLS_PAUSE", "Press Options"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetConsoleLocales changes the table in place, so each case works on a copy and its
        // constant input stays intact.
        Table locales = c.locales;
        console.SetConsoleLocales(locales);
        EXPECT_EQ(locales, c.expected);
    }
}

}  // namespace
