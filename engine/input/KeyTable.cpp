/*
 * Builds one constant table of keyboard keys at compile time and looks entries up by SDL scancode.
 * The table holds the generated letters, then the generated digits, then the listed keys in their
 * written order. Both public functions read this same table, so a key added to the list appears in
 * each of them.
 */
#include "engine/input/KeyTable.h"

#include <SDL_scancode.h>

#include <array>

namespace Engine::Detail {
namespace {

// Letters and digits are generated; the rest are listed.
constexpr KeyInfo kNamedKeys[] = {
    {"space", "Space", SDL_SCANCODE_SPACE, 32},
    {"enter", "Enter", SDL_SCANCODE_RETURN, 13},
    {"tab", "Tab", SDL_SCANCODE_TAB, 9},
    {"escape", "Escape", SDL_SCANCODE_ESCAPE, 27},
    {"backspace", "Backspace", SDL_SCANCODE_BACKSPACE, 8},
    {"backquote", "`", SDL_SCANCODE_GRAVE, 96},
    {"quote", "'", SDL_SCANCODE_APOSTROPHE, 39},
    {"semicolon", ";", SDL_SCANCODE_SEMICOLON, 59},
    {"comma", ",", SDL_SCANCODE_COMMA, 44},
    {"period", ".", SDL_SCANCODE_PERIOD, 46},
    {"slash", "/", SDL_SCANCODE_SLASH, 47},
    {"backslash", "\\", SDL_SCANCODE_BACKSLASH, 92},
    {"leftBracket", "[", SDL_SCANCODE_LEFTBRACKET, 91},
    {"rightBracket", "]", SDL_SCANCODE_RIGHTBRACKET, 93},
    {"minus", "-", SDL_SCANCODE_MINUS, 45},
    {"equals", "=", SDL_SCANCODE_EQUALS, 61},
    {"upArrow", "Up Arrow", SDL_SCANCODE_UP, 273},
    {"downArrow", "Down Arrow", SDL_SCANCODE_DOWN, 274},
    {"rightArrow", "Right Arrow", SDL_SCANCODE_RIGHT, 275},
    {"leftArrow", "Left Arrow", SDL_SCANCODE_LEFT, 276},
    {"insert", "Insert", SDL_SCANCODE_INSERT, 277},
    {"home", "Home", SDL_SCANCODE_HOME, 278},
    {"end", "End", SDL_SCANCODE_END, 279},
    {"pageUp", "Page Up", SDL_SCANCODE_PAGEUP, 280},
    {"pageDown", "Page Down", SDL_SCANCODE_PAGEDOWN, 281},
    {"delete", "Delete", SDL_SCANCODE_DELETE, 127},
    {"capsLock", "Caps Lock", SDL_SCANCODE_CAPSLOCK, 301},
    {"rightShift", "Right Shift", SDL_SCANCODE_RSHIFT, 303},
    {"leftShift", "Left Shift", SDL_SCANCODE_LSHIFT, 304},
    {"rightCtrl", "Right Control", SDL_SCANCODE_RCTRL, 305},
    {"leftCtrl", "Left Control", SDL_SCANCODE_LCTRL, 306},
    {"rightAlt", "Right Alt", SDL_SCANCODE_RALT, 307},
    {"leftAlt", "Left Alt", SDL_SCANCODE_LALT, 308},
    {"leftMeta", "Left System", SDL_SCANCODE_LGUI, 310},
    {"rightMeta", "Right System", SDL_SCANCODE_RGUI, 309},
    {"f1", "F1", SDL_SCANCODE_F1, 282},
    {"f2", "F2", SDL_SCANCODE_F2, 283},
    {"f3", "F3", SDL_SCANCODE_F3, 284},
    {"f4", "F4", SDL_SCANCODE_F4, 285},
    {"f5", "F5", SDL_SCANCODE_F5, 286},
    {"f6", "F6", SDL_SCANCODE_F6, 287},
    {"f7", "F7", SDL_SCANCODE_F7, 288},
    {"f8", "F8", SDL_SCANCODE_F8, 289},
    {"f9", "F9", SDL_SCANCODE_F9, 290},
    {"f10", "F10", SDL_SCANCODE_F10, 291},
    {"f11", "F11", SDL_SCANCODE_F11, 292},
    {"f12", "F12", SDL_SCANCODE_F12, 293},
};

// These three arrays run in the order of SDL's scancodes, since BuildTable adds the array index to
// the first scancode of each run. Reordering them would attach names to the wrong keys.
constexpr const char* kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr const char* kLetterNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
// Zero comes last, as on the keyboard's number row and in SDL's numbering.
constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

// The size follows the named list, so a new row there needs no change here. The 26 and 10 must
// match the loop bounds in BuildTable.
constexpr size_t kCount = 26 + 10 + std::size(kNamedKeys);

// n is the next free slot and runs through all three loops: letters fill 0 to 25, digits 26 to 35
// and the named keys the rest.
constexpr std::array<KeyInfo, kCount> BuildTable() {
    std::array<KeyInfo, kCount> t{};
    size_t n = 0;
    // SDL numbers A to Z without gaps, as ASCII does from 97. For i = 2 the entry is "c", "C",
    // SDL_SCANCODE_C and 99.
    for (int i = 0; i < 26; ++i) t[n++] = {kLetters[i], kLetterNames[i], SDL_SCANCODE_A + i, 97 + i};
    // Scancodes run 1..9 then 0; legacy codes are the ASCII digits.
    for (int i = 0; i < 10; ++i) t[n++] = {kDigits[i], kDigits[i], SDL_SCANCODE_1 + i, i == 9 ? 48 : 49 + i};
    for (const KeyInfo& k : kNamedKeys) t[n++] = k;
    return t;
}

constexpr std::array<KeyInfo, kCount> kTable = BuildTable();

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const KeyInfo> KeyTable() { return kTable; }

// A linear search that returns null for a scancode not in the table, so callers must check. A
// found pointer refers into the static table and is never to be freed.
const KeyInfo* FindKeyByScancode(int scancode) {
    for (const KeyInfo& k : kTable)
        if (k.scancode == scancode) return &k;
    return nullptr;
}

}  // namespace Engine::Detail
