/*
 * Collects log messages other than plain ones and rewrites a label with the newest few each time
 * one arrives. The first instance to wake registers the log handler and keeps it until it is
 * destroyed.
 */
#include "ui/menus/debug/OnScreenLog.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace Vitrel::UI {

namespace {

const char* KindName(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error: return "Error";
        case Engine::LogType::Assert: return "Assert";
        case Engine::LogType::Warning: return "Warning";
        case Engine::LogType::Log: return "Log";
        case Engine::LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Log";
}

}  // namespace

std::string OnScreenLog::Message::Form() const {
    // The leading line break separates the messages, so Text can simply join them.
    std::string form = std::string("\nType: ") + KindName(Type) + "\nMessage: " + LogString;
    if (Type == Engine::LogType::Exception) form += "\nStack: " + Stack;
    return form;
}

void OnScreenLog::Awake() {
    // Returns before the handler is added, so a duplicate never listens.
    if (OnScreenLog* other = s_instance.get(); other && other != this) {
        Engine::Object::Destroy(this);
        return;
    }
    s_instance = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    if (Engine::Text* label = _text.get()) label->SetText({});
    Engine::Debug::AddLogMessageHandler(_handler);
    _listening = true;
}

void OnScreenLog::OnDestroy() {
    // A duplicate being destroyed comes through here too and must not clear the instance that
    // lives on.
    if (s_instance.get() != this) return;
    s_instance = nullptr;
    if (_listening) Engine::Debug::RemoveLogMessageHandler(_handler);
    _listening = false;
}

void OnScreenLog::HandleLog(const std::string& text, const std::string& stackTrace, Engine::LogType type) {
    if (type == Engine::LogType::Log) return;
    // Makes room first: with seven held, the eighth pushes out the oldest.
    if (_messages.size() >= MAXMessages) _messages.pop_front();
    _messages.push_back({text, stackTrace, type});
    if (Engine::Text* label = _text.get()) label->SetText(Text());
}

std::string OnScreenLog::Text() const {
    std::string all;
    for (const Message& message : _messages) all += message.Form();
    return all;
}

}  // namespace Vitrel::UI
