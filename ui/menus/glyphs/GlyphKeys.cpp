/*
 * Builds picture keys and key cap labels by plain text replacement.
 */
#include "ui/menus/glyphs/GlyphKeys.h"

#include <algorithm>

namespace Vitrel::UI::GlyphKeys {

bool IsSecondPlayerBinding(const Engine::InputBinding& binding) {
    // A binding in both keyboard groups counts as shared, not as the second player's.
    return binding.HasGroup(KEYBOARD_PLAYER2) && !binding.HasGroup(KEYBOARD_PLAYER1);
}

std::string Key(std::string_view name, bool secondPlayer) {
    std::string key(PREFIX);
    key += name;
    if (secondPlayer) key += SECOND_PLAYER_SUFFIX;
    return key;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Searching resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string KeyCapLabel(const std::string& displayName, const std::vector<std::string>& specialKeys) {
    if (std::find(specialKeys.begin(), specialKeys.end(), displayName) != specialKeys.end())
        return "<img=" + ReplaceAll(displayName, " ", "_") + "/>";
    // The spaces matter: "Right Control" becomes "Right Ctrl", then "R Ctrl", while a key named
    // just "Right" stays whole.
    std::string label = ReplaceAll(displayName, " Control", " Ctrl");
    label = ReplaceAll(std::move(label), "Right ", "R ");
    return ReplaceAll(std::move(label), "Left ", "L ");
}

}  // namespace Vitrel::UI::GlyphKeys
