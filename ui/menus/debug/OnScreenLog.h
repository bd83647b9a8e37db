#pragma once
// A developer overlay kept across scene loads: the last warnings, errors,
// asserts and exceptions, with the stack of exceptions, in a text label.
// Only one lives: a second one destroys itself when it wakes.
#include <deque>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace Vitrel::UI {

class OnScreenLog final : public Engine::Cloneable<OnScreenLog, Engine::Behaviour> {
public:
    static constexpr size_t MAXMessages = 7;

    struct Message {
        std::string LogString;
        std::string Stack;
        Engine::LogType Type = Engine::LogType::Log;
        // "\nType: <kind>\nMessage: <text>", and "\nStack: <stack>" for an exception.
        std::string Form() const;
    };

    // Authored.
    Engine::Ref<Engine::Text> _text;

    static OnScreenLog* Instance() { return s_instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    void HandleLog(const std::string& text, const std::string& stackTrace, Engine::LogType type);
    const std::deque<Message>& Messages() const { return _messages; }
    std::string Text() const;

private:
    static inline Engine::Ref<OnScreenLog> s_instance;
    std::deque<Message> _messages;
    bool _listening = false;
    Engine::Debug::LogHandler _handler{this, &OnScreenLog::HandleLog};
};

}  // namespace Vitrel::UI
