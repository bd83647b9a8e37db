/*
 * Reads the machine's architecture from uname once, on first use, and keeps the text for later
 * calls.
 */
#include "engine/runtime/SystemInfo.h"

#include <sys/utsname.h>

namespace Engine {

const std::string& SystemInfo::deviceModel() {
    static const std::string s_model = [] {
        utsname system{};
        return std::string("Desktop ") + (uname(&system) == 0 ? system.machine : "unknown");
    }();
    return s_model;
}

}  // namespace Engine
