#pragma once
// The game's log categories, made on first use with a console logger that
// takes everything but verbose lines. "UI" is the screen stack's category:
// one category, whichever name a caller reaches it by.

namespace Vitrel {

struct LogID {
    static int UI();
    static int InputSystem();
    static int Leaderboards();
    static int Gameplay();
};

}  // namespace Vitrel
