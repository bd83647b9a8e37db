#pragma once
// An on-screen console: the last messages logged anywhere in the program,
// newest last, in a rich-text label on a panel that can be toggled. Every
// message is kept, the panel shown or not.
//
// Messages may be logged on any thread: each one is queued under a lock,
// and the label changes only on the main thread (at once for a message
// logged there, otherwise on the next frame).
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/MeshTextLabel.h"

namespace Corvane::UI {

class ConsoleViewer : public Engine::Cloneable<ConsoleViewer> {
public:
    ConsoleViewer() = default;
    // A copy shows the same panel but keeps its own messages.
    ConsoleViewer(const ConsoleViewer& other);
    ConsoleViewer& operator=(const ConsoleViewer&) = delete;

    // Authored.
    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<Engine::MeshTextLabel> m_text;
    int32_t m_maxLogs = 30;

    // Shows the panel when it is hidden and hides it when it is shown.
    void ToggleConsole();

    // "<color=#05F>[Warning]</color> text", the stack trace on the next line.
    static std::string FormatEntry(const std::string& text, const std::string& stackTrace, Engine::LogType type);
    // The messages kept, oldest first.
    const std::deque<std::string>& Logs() const { return m_logs; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the log handler reaches, from whichever thread logs.
    struct Inbox {
        std::mutex mutex;
        std::deque<std::string> entries;
        size_t limit = 30;
    };

    // Takes the queued messages in and shows them (main thread).
    void Flush();

    std::shared_ptr<Inbox> m_inbox;
    Engine::Debug::LogHandler m_handler;
    std::deque<std::string> m_logs;
    std::string m_StringBuilder;
    bool m_textStale = false;
};

}  // namespace Corvane::UI
