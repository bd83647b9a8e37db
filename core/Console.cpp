/*
 * Passes each line to the installed sink, or to stdout or stderr while none is set.
 */
#include "core/Console.h"

#include <cstdio>
#include <mutex>

namespace Corvane::Core {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Console::Sink& CurrentSink() {
    static Console::Sink sink;
    return sink;
}
}  // namespace

void Console::Write(ConsoleSeverity severity, const std::string& line) {
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Copied under the lock and called after its release, so a sink may itself call Write or
        // SetSink without deadlock. A write already past this point can still reach a sink that
        // has just been replaced.
        sink = CurrentSink();
    }
    if (sink) {
        sink(severity, line);
        return;
    }
    std::FILE* stream = severity == ConsoleSeverity::Info ? stdout : stderr;
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
}

Console::Sink Console::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace Corvane::Core
