/*
 * Passes log messages from the handler, through a locked queue, to a main-thread list from which
 * the label text is rebuilt. Awake creates the queue and registers the handler, and OnDestroy
 * removes it. Queue and list are trimmed to the same limit, oldest first, so a burst between
 * frames cannot make either grow without bound.
 */
#include "ui/framework/widgets/ConsoleViewer.h"

#include <utility>

#include "base/Format.h"
#include "base/MainThreadDispatcher.h"
#include "core/Log.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {
namespace {

const char* TypeName(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error: return "Error";
        case Engine::LogType::Assert: return "Assert";
        case Engine::LogType::Warning: return "Warning";
        case Engine::LogType::Log: return "Log";
        case Engine::LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

ConsoleViewer::ConsoleViewer(const ConsoleViewer& other)
    : Engine::Cloneable<ConsoleViewer>(other),
      m_panel(other.m_panel),
      m_text(other.m_text),
      m_maxLogs(other.m_maxLogs) {}

std::string ConsoleViewer::FormatEntry(const std::string& text, const std::string& stackTrace, Engine::LogType type) {
    return Base::Format("<color=#05F>[{0}]</color> {1}\n{2}", TypeName(type), text, stackTrace);
}

void ConsoleViewer::ToggleConsole() {
    if (m_panel) m_panel->SetActive(!m_panel->activeSelf());
}

void ConsoleViewer::Awake() {
    m_inbox = std::make_shared<Inbox>();
    // Read once here, so later changes to m_maxLogs have no effect. Zero or a negative value gives
    // a limit of 0, and every message is dropped as it arrives.
    m_inbox->limit = m_maxLogs > 0 ? static_cast<size_t>(m_maxLogs) : 0;
    // The handler shares ownership of the inbox, so a thread still logging has a queue to write to
    // after the viewer is gone.
    m_handler = Engine::Debug::LogHandler(
        [inbox = m_inbox, self = Engine::Ref<ConsoleViewer>(this)](const std::string& text,
                                                                    const std::string& stackTrace,
                                                                    Engine::LogType type) {
            {
                std::lock_guard lock(inbox->mutex);
                inbox->entries.push_back(FormatEntry(text, stackTrace, type));
                // Only the newest can be shown, however long the main thread takes.
                while (inbox->entries.size() > inbox->limit) inbox->entries.pop_front();
            }
            // Outside the locked block because Flush takes the same mutex, which a thread must not
            // lock twice.
            if (Base::MainThreadDispatcher::IsMainThread())
                if (ConsoleViewer* viewer = self.get()) viewer->Flush();
        });
    Engine::Debug::AddLogMessageHandler(m_handler);
    Core::Log::Info(LogID::UI(), "Console Viewer Initialized");
}

void ConsoleViewer::Update() { Flush(); }

void ConsoleViewer::OnDestroy() {
    if (m_inbox) Engine::Debug::RemoveLogMessageHandler(m_handler);
}

void ConsoleViewer::Flush() {
    if (m_inbox) {
        std::deque<std::string> arrived;
        {
            std::lock_guard lock(m_inbox->mutex);
            arrived.swap(m_inbox->entries);
        }
        m_textStale = m_textStale || !arrived.empty();
        for (std::string& entry : arrived) m_logs.push_back(std::move(entry));
        while (m_logs.size() > m_inbox->limit) m_logs.pop_front();
    }
    // Without a label the stale flag stays set, so the text is built once one is assigned.
    if (!m_textStale || !m_text) return;
    m_StringBuilder.clear();
    for (const std::string& entry : m_logs) {
        m_StringBuilder += entry;
        m_StringBuilder += '\n';
    }
    m_text->SetText(m_StringBuilder);
    m_textStale = false;
}

}  // namespace Corvane::UI
