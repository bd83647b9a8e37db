#pragma once
// The platform SDK layer's one log function: every diagnostic line of the
// layer goes to the engine's log as a plain informational line, with no
// category, level or filter.
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Format.h"

class LmLog {
public:
    static void Log(std::string_view message);
    static void Log(const std::string& message) { Log(std::string_view(message)); }
    static void Log(const char* message) { Log(std::string_view(message ? message : "")); }
    // Anything else is written as its text.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Log(const T& message) {
        Log(Base::Format("{0}", message));
    }
};
