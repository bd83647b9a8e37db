#pragma once
#include <cstdint>

#include "base/Flags.h"

namespace Corvane::Core {

enum class LogLevel : int32_t {
    None = 0,
    Verbose = 1,
    Info = 2,
    Warning = 4,
    Error = 8,
    Exception = 16,
    NoVerbose = 30,  // Info | Warning | Error | Exception: the default everywhere
    All = 31,
};
VITREL_FLAGS(LogLevel)

}  // namespace Corvane::Core
