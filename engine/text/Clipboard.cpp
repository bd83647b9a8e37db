#include "engine/text/Clipboard.h"

#include <SDL.h>

#include "base/Unicode.h"

namespace Engine {
namespace {
std::u16string s_localText;
bool s_system = false;
}  // namespace

void Clipboard::SetText(std::u16string_view text) {
    s_localText.assign(text);
    s_system = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(Base::Utf16ToUtf8(text).c_str()) == 0;
}

std::u16string Clipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        s_system = false;
        return s_localText;
    }
    char* text = SDL_GetClipboardText();  // empty string, never null, on failure
    std::u16string result = text ? Base::Utf8ToUtf16(text) : std::u16string();
    SDL_free(text);
    // An empty answer may be a clipboard SDL cannot reach; what the game
    // copied itself is the better answer then.
    s_system = !result.empty() || s_localText.empty();
    return s_system ? result : s_localText;
}

bool Clipboard::usesSystemClipboard() { return s_system; }

}  // namespace Engine
