#pragma once
// The UI library's log category: warnings and errors of the whole library.

namespace Corvane::UI {

struct LogID {
    static int UI();
};

}  // namespace Corvane::UI
