/*
 * Wraps each typed listener in a lambda that checks the value's kind, so a single map from name to
 * callback serves objects, arrays and other values alike. OnMessageReceived looks up each member's
 * name in that map and skips names without an entry.
 */
#include "backend/MessageDispatcher.h"

namespace Corvane::RequestManager {

MessageDispatcher& MessageDispatcher::Instance() {
    static MessageDispatcher instance;
    return instance;
}

void MessageDispatcher::AddMessageHandler(const std::string& name, MessageHandler handler) {
    // try_emplace leaves an existing entry alone: after an object handler for a name, a list
    // handler for the same name is dropped silently.
    m_handlers.try_emplace(name, [handler = std::move(handler)](const Core::JSONValue& value) {
        if (value.IsObject()) handler(value.AsObject());
    });
}

void MessageDispatcher::AddMessageHandler(const std::string& name, MessageListHandler handler) {
    m_handlers.try_emplace(name, [handler = std::move(handler)](const Core::JSONValue& value) {
        if (value.IsArray()) handler(value.AsArray());
    });
}

void MessageDispatcher::AddMessageObjectHandler(const std::string& name, MessageObjectHandler handler) {
    m_handlers.try_emplace(name, [handler = std::move(handler)](const Core::JSONValue& value) {
        // Takes a value of any kind except JSON null.
        if (!value.IsNull()) handler(value);
    });
}

void MessageDispatcher::OnMessageReceived(const Core::JSONObject* responseData) const {
    if (responseData == nullptr) return;
    for (const auto& [name, value] : *responseData) {
        auto it = m_handlers.find(name);
        if (it != m_handlers.end()) it->second(value);
    }
}

}  // namespace Corvane::RequestManager
