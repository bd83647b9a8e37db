#pragma once
// How button pictures are named and how keyboard key names are shortened
// for their key caps. A picture is keyed "Button_" + action name (+ the
// binding part's name) (+ "_P2" for a binding of the second keyboard
// player only).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBinding.h"

namespace Vitrel::UI::GlyphKeys {

inline constexpr std::string_view PREFIX = "Button_";
inline constexpr std::string_view SECOND_PLAYER_SUFFIX = "_P2";
inline constexpr std::string_view KEYBOARD_PLAYER1 = "PC-Player1";
inline constexpr std::string_view KEYBOARD_PLAYER2 = "PC-Player2";

// A binding that only the second keyboard player uses.
bool IsSecondPlayerBinding(const Engine::InputBinding& binding);

// "Button_" + name (+ "_P2").
std::string Key(std::string_view name, bool secondPlayer = false);

// A key cap's label: a special key draws its authored picture
// ("<img=Page_Up/>"); other names are shortened ("Left Control" is
// "L Ctrl", "Right Shift" is "R Shift").
std::string KeyCapLabel(const std::string& displayName, const std::vector<std::string>& specialKeys);

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace Vitrel::UI::GlyphKeys
