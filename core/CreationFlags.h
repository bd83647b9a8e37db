#pragma once
#include <cstdint>

#include "base/Flags.h"

namespace Corvane::Core {

// How a component singleton may come into being and how long it lives.
enum class CreationFlags : int32_t {
    None = 0,
    AllowAutomaticCreation = 1,
    AllowFindObjects = 2,
    DontDestroyOnLoad = 4,
};
VITREL_FLAGS(CreationFlags)

}  // namespace Corvane::Core
