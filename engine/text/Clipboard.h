#pragma once
// The system clipboard's text. SDL's clipboard needs its video subsystem;
// without it (or when it does not answer) the text is kept in-process, so
// copy and paste still work inside the game.
#include <string>
#include <string_view>

namespace Engine {

class Clipboard {
public:
    static std::u16string GetText();
    static void SetText(std::u16string_view text);
    // Whether the last use went through SDL's clipboard.
    static bool usesSystemClipboard();
};

}  // namespace Engine
