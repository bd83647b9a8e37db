#include "engine/runtime/Debug.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
std::mutex& SinkMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
Debug::Sink& CurrentSink() {
    static Debug::Sink s_sink;
    return s_sink;
}

void Write(LogType type, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(type, message);
        return;
    }
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    const char* prefix = type == LogType::Warning ? "warning: " : (type == LogType::Log ? "" : "error: ");
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    std::fflush(out);
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::LogException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

ScopedLogCapture::ScopedLogCapture() {
    m_previous = Debug::SetSink([this](LogType type, std::string_view message) {
        m_text.append(message);
        m_text.push_back('\n');
        ++m_counts[static_cast<int>(type)];
    });
}

ScopedLogCapture::~ScopedLogCapture() { Debug::SetSink(std::move(m_previous)); }

int ScopedLogCapture::Count(LogType type) const { return m_counts[static_cast<int>(type)]; }

}  // namespace Engine
