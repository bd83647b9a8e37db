#pragma once
// Keyboard keys: control name, readable name, SDL scancode and the legacy key
// code. Internal to the input module; plain numbers keep SDL out of headers.
#include <span>

namespace Engine::Detail {

struct KeyInfo {
    const char* name;         // control name: "space", "leftCtrl"
    const char* displayName;  // "Space", "Left Control"
    int scancode;             // SDL_Scancode
    int keyCode;              // Engine::KeyCode value, 0 when it has none
};

std::span<const KeyInfo> KeyTable();
const KeyInfo* FindKeyByScancode(int scancode);

}  // namespace Engine::Detail
