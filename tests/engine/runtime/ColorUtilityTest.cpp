/*
 * Runs the parser of HTML colour strings over one table of accepted and refused inputs. The output
 * starts from a marker colour of 0.25 in each channel, so a refused input is also checked for
 * leaving the output as it was.
 */
#include "engine/runtime/ColorUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// The tolerance is far below one 8-bit step, 1/255 or about 0.0039, so rounding passes but a
// neighbouring byte value does not.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-6f && std::fabs(a.g - b.g) < 1e-6f && std::fabs(a.b - b.b) < 1e-6f &&
           std::fabs(a.a - b.a) < 1e-6f;
}

TEST(ColorUtility, ParsesHtmlColoursAndRefusesTheRest) {
    constexpr float k = 1.0f / 255.0f;
    // In the short form a digit is doubled: the A in #F0A is 0xAA, 170/255 or about 0.667. A
    // fourth digit or pair is alpha, which is otherwise 1.
    const struct {
        const char* text;
        bool ok;
        Color colour;
    } cases[] = {
        {"#F0A", true, {1, 0, 0xAA * k, 1}},
        {"#f0a8", true, {1, 0, 0xAA * k, 0x88 * k}},
        {"#12AB9f", true, {0x12 * k, 0xAB * k, 0x9F * k, 1}},
        {"#11223380", true, {0x11 * k, 0x22 * k, 0x33 * k, 0x80 * k}},
        {"red", true, {1, 0, 0, 1}},
        {"Magenta", true, {1, 0, 1, 1}},
        {"GREY", true, {0x80 * k, 0x80 * k, 0x80 * k, 1}},
        {"gray", true, {0x80 * k, 0x80 * k, 0x80 * k, 1}},
        {"", false, {}},
        {"#", false, {}},
        {"#12", false, {}},
        {"#12345", false, {}},
        {"#1234567", false, {}},
        {"#123456789", false, {}},
        {"#GG0000", false, {}},
        {"12AB9F", false, {}},
        {"#12 AB9", false, {}},
        {"Accent", false, {}},
        {"redd", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Color out{0.25f, 0.25f, 0.25f, 0.25f};
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok);
        EXPECT_TRUE(Near(out, c.ok ? c.colour : Color{0.25f, 0.25f, 0.25f, 0.25f}));
    }
}

}  // namespace
}  // namespace Engine
