#pragma once
// The line-oriented console every log line ends in. It keeps three
// severities apart: info to standard output, warnings and errors to standard
// error. Tests and tools may install a sink of their own.
#include <functional>
#include <string>

namespace Corvane::Core {

enum class ConsoleSeverity { Info, Warning, Error };

class Console {
public:
    using Sink = std::function<void(ConsoleSeverity, const std::string&)>;

    static void Write(ConsoleSeverity severity, const std::string& line);
    // Replaces the output; an empty sink restores the standard streams.
    // Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace Corvane::Core
