/*
 * Gives the glyph tests a common start: a handler that maps patterns of device layouts to image
 * sets, and one image set group for each of two players. SetUp wires the sets into the handler,
 * and the handler then decides what a player's group contains, which Shown reads back as a number.
 * The sets are shared pointers, so a test can replace a set's pictures after SetUp and the handler
 * sees the same object. A derived fixture has to call this SetUp before it uses the handler.
 */
#pragma once
// Glyph sets told apart by the height of their "Button_Submit" picture,
// per-player groups whose authored member is the fallback set, and the
// input manager's program-wide per-player records reset around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "input/GenericPlayerInput.h"
#include "input/InputManager.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/InlineImageSetGroup.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"

namespace GlyphTest {

using Corvane::UI::InlineImageSet;
using Corvane::UI::InlineImageSetGroup;
using Vitrel::UI::InputGlyphHandler;
using Info = Corvane::UI::AInlineImageSet::InlineImageInfo;

// The sprite is a fixed 10 units high, so its aspect is the width divided by 10. The height
// argument is stored separately as a marker and does not change the sprite.
inline Info Picture(std::string key, int height, float width = 20.0f) {
    Info info;
    info.Key = std::move(key);
    info.MatchingGlyphHeight = height;
    info.Image = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, width, 10));
    return info;
}

// Fills the list without building the dictionary. A test that swaps the list between lookups calls
// RebuildDictionary itself.
inline std::shared_ptr<InlineImageSet> Set(std::vector<Info> images) {
    auto set = std::make_shared<InlineImageSet>();
    set->m_InlineImageList = std::move(images);
    return set;
}

class GlyphFixture : public ::testing::Test {
protected:
    // All are above zero, because Shown returns 0 when there is no picture.
    static constexpr int kFallback = 1, kPlayStation = 2, kGamepad = 3, kKeyboard = 4, kDualSense = 5;

    void SetUp() override {
        ClearRecords();
        handler = std::make_shared<InputGlyphHandler>();
        handler->m_deviceGlyphSets.emplace_back("Dual", playStation);
        // "DualShock4GamepadHID" contains both "Dual" and "Gamepad", and tests expect PlayStation
        // pictures for it. Keep this entry behind the "Dual" one.
        handler->m_deviceGlyphSets.emplace_back("XInput|Gamepad", gamepad);
        handler->m_deviceGlyphSets.emplace_back("^Keyboard$", keyboard);
        handler->m_deviceGlyphSets.emplace_back("DualSense", dualSense);
        handler->m_fallbackImageSet = fallback;
        for (int p = 0; p < 2; ++p) {
            InputGlyphHandler::PlayerGlyphInfo info;
            // Each player gets a separate group, so a change of device by one does not alter the
            // other's pictures.
            info.m_imageSetGroup = std::make_shared<InlineImageSetGroup>();
            info.m_imageSetGroup->m_inlineImageSets.push_back(fallback);
            handler->m_playerImageSet.push_back(std::move(info));
        }
    }
    // The records can hold addresses of this fixture's input sources, so they are emptied before
    // those members are destroyed.
    void TearDown() override { ClearRecords(); }
    static void ClearRecords() {
        Vitrel::Input::InputManager::ActiveInputVariants.clear();
        Vitrel::Input::InputManager::LastActiveDeviceLayout.clear();
        Vitrel::Input::InputManager::LastActiveInputType.clear();
    }

    // Which set the player's group draws "Button_Submit" from.
    int Shown(int player) {
        const Info* info = handler->m_playerImageSet[static_cast<size_t>(player)].ImageSetGroup()->GetByKey(
            "Button_Submit");
        return info ? info->MatchingGlyphHeight : 0;
    }

    std::shared_ptr<InlineImageSet> fallback = Set({Picture("Button_Submit", kFallback)});
    std::shared_ptr<InlineImageSet> playStation = Set({Picture("Button_Submit", kPlayStation)});
    std::shared_ptr<InlineImageSet> gamepad = Set({Picture("Button_Submit", kGamepad)});
    std::shared_ptr<InlineImageSet> keyboard = Set({Picture("Button_Submit", kKeyboard)});
    std::shared_ptr<InlineImageSet> dualSense = Set({Picture("Button_Submit", kDualSense)});
    // Null until SetUp has run, unlike the sets above, which are created together with the
    // fixture.
    std::shared_ptr<InputGlyphHandler> handler;
    Vitrel::Input::GenericPlayerInput playerOneSource, playerTwoSource;
};

}  // namespace GlyphTest
