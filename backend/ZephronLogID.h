#pragma once
// The backend client's log category, "Zephron".
namespace Corvane::Zephron {

struct LogID {
    static int ZEPHRON();
};

}  // namespace Corvane::Zephron
