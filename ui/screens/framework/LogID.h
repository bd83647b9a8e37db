#pragma once
// The game's screen category: the screen stack, its data and the UI actions
// log their errors here.

namespace Vitrel::UI {

struct LogID {
    static int UI();
};

}  // namespace Vitrel::UI
