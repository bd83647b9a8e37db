/*
 * Sends each log line two ways: first to the sink, or to stdout and stderr when none is set, then
 * to the registered message handlers. The sink runs with its mutex held, while the handler list's
 * own mutex is held only to copy a pointer, so handlers run unlocked and may themselves log or
 * change the list. ScopedLogCapture installs itself as the sink and puts the previous one back
 * when it ends.
 */
#include "engine/runtime/Debug.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/runtime/Object.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so logging works even from another file's static
// initialisers.
std::mutex& SinkMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
Debug::Sink& CurrentSink() {
    static Debug::Sink s_sink;
    return s_sink;
}

// Copied on change, so a delivery walks the list as it was when it began.
using HandlerList = std::vector<Debug::LogHandler>;
struct Handlers {
    std::mutex mutex;
    std::shared_ptr<const HandlerList> list;
};
Handlers& EventHandlers() {
    static Handlers* s_handlers = new Handlers();  // lines may come during static destruction
    return *s_handlers;
}
// Set while this thread delivers a message, so a handler that logs does not
// start the delivery again.
thread_local bool t_delivering = false;

// The mutex is not recursive and stays held during the sink call, so a sink must not log or
// replace itself. With a sink set, the context object is not used.
void WriteSink(LogType type, std::string_view message, const Object* context) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(type, message);
        return;
    }
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    const char* prefix = type == LogType::Warning ? "warning: " : (type == LogType::Log ? "" : "error: ");
    // A destroyed context is not asked for its name. The precision in %.*s is needed because a
    // string_view may lack a terminating null.
    if (context && !context->IsDestroyed())
        std::fprintf(out, "%s%.*s (on '%s')\n", prefix, static_cast<int>(message.size()), message.data(),
                     context->name().c_str());
    else
        std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    std::fflush(out);
}

void Write(LogType type, std::string_view message, const Object* context) {
    // The sink mutex is released when this returns, before any handler runs.
    WriteSink(type, message, context);
    Debug::RaiseLogMessage(type, message);
}

}  // namespace

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Debug::LogAssertion(std::string_view message, const Object* context) { Write(LogType::Assert, message, context); }
void Debug::LogException(const std::exception& e, const Object* context) { Write(LogType::Exception, e.what(), context); }

// Rethrowing is how the type behind an exception_ptr is found; the pointer must not be null.
void Debug::LogException(std::exception_ptr e, const Object* context) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Debug::AddLogMessageHandler(LogHandler handler) {
    if (!handler) return;
    Handlers& h = EventHandlers();
    std::lock_guard lock(h.mutex);
    auto next = std::make_shared<HandlerList>(h.list ? *h.list : HandlerList{});
    next->push_back(std::move(handler));
    h.list = std::move(next);
}

void Debug::RemoveLogMessageHandler(const LogHandler& handler) {
    Handlers& h = EventHandlers();
    std::lock_guard lock(h.mutex);
    if (!h.list) return;
    // Searches from the back, so of equal handlers the one added last goes first.
    auto it = std::find(h.list->rbegin(), h.list->rend(), handler);
    if (it == h.list->rend()) return;
    auto next = std::make_shared<HandlerList>(*h.list);
    // Turns the reverse position into a forward index: in a list of 3, a match on the last entry
    // is 3 from rend, giving index 2.
    next->erase(next->begin() + (std::distance(it, h.list->rend()) - 1));
    h.list = next->empty() ? nullptr : std::move(next);
}

void Debug::RaiseLogMessage(LogType type, std::string_view text, std::string_view stackTrace) {
    // A line logged by a handler has already reached the sink; only its delivery to handlers is
    // dropped.
    if (t_delivering) return;
    std::shared_ptr<const HandlerList> snapshot;
    {
        Handlers& h = EventHandlers();
        std::lock_guard lock(h.mutex);
        snapshot = h.list;
    }
    if (!snapshot) return;
    t_delivering = true;
    // Own copies keep the text valid for every handler, even if one changes the storage the
    // caller's view points into.
    const std::string textCopy(text), stackCopy(stackTrace);
    for (const LogHandler& handler : *snapshot) {
        if (handler.IsTargetDestroyed()) continue;
        // Logging never throws into the code that logged.
        try {
            handler(textCopy, stackCopy, type);
        } catch (const std::exception& e) {
            // Written straight to stderr, so a failing handler does not cause another log message.
            std::fprintf(stderr, "error: a log-message handler failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "error: a log-message handler failed\n");
        }
    }
    t_delivering = false;
}

ScopedLogCapture::ScopedLogCapture() {
    // The sink holds this, so the capture must stay at its address until the destructor removes
    // it. It takes no lock of its own, since WriteSink already holds the mutex.
    m_previous = Debug::SetSink([this](LogType type, std::string_view message) {
        m_text.append(message);
        m_text.push_back('\n');
        ++m_counts[static_cast<int>(type)];
    });
}

// Nested captures must end in reverse order, or the wrong sink is put back.
ScopedLogCapture::~ScopedLogCapture() { Debug::SetSink(std::move(m_previous)); }

// The sink runs under SinkMutex(), so reading under it sees whole lines.
std::string ScopedLogCapture::Text() const {
    std::lock_guard lock(SinkMutex());
    return m_text;
}

int ScopedLogCapture::Count(LogType type) const {
    std::lock_guard lock(SinkMutex());
    return m_counts[static_cast<int>(type)];
}

}  // namespace Engine
