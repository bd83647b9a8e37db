/*
 * Checks that a colour scope sets a global GUI colour and puts the previous one back when it ends,
 * also when scopes are nested.
 */
#include "core/async/GUIColourScope.h"

#include <gtest/gtest.h>

#include "engine/runtime/GUI.h"

namespace AsyncTests {
namespace {

using Corvane::Core::GUIColourScope;
using Corvane::Core::GUIContentColourScope;
using Engine::Color;
using Engine::GUI;

TEST(GUIColourScope, ScopesNestAndEachRestoresTheColourBeforeIt) {
    // The checks below expect a return to white, so the test stops here if another colour is
    // already set.
    ASSERT_EQ(GUI::color(), Color::white());
    ASSERT_EQ(GUI::contentColor(), Color::white());
    {
        GUIColourScope red(Color::red());
        EXPECT_EQ(GUI::color(), Color::red());
        {
            // Blue has to restore red, while green, on the other colour, restores white.
            GUIColourScope blue(Color::blue());
            GUIContentColourScope green(Color::green());
            EXPECT_EQ(GUI::color(), Color::blue());
            EXPECT_EQ(GUI::contentColor(), Color::green());
        }
        EXPECT_EQ(GUI::color(), Color::red());
        EXPECT_EQ(GUI::contentColor(), Color::white());  // each scope keeps to its own colour
    }
    EXPECT_EQ(GUI::color(), Color::white());
}

}  // namespace
}  // namespace AsyncTests
