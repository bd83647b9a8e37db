#pragma once
// The tutorial library's log category.

namespace Corvane::Tutorial {

struct LogID {
    // "Utils", drawn in (219, 99, 195), levels NoVerbose.
    static int Utils();
};

}  // namespace Corvane::Tutorial
