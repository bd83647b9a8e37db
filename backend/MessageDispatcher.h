#pragma once
// Offers the top-level members of every JSON answer to the listeners
// registered for their names. The first registration for a name stays.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/json/JSONValue.h"

namespace Corvane::RequestManager {

class MessageDispatcher {
public:
    using MessageHandler = std::function<void(const Core::JSONObject&)>;
    using MessageListHandler = std::function<void(const Core::JSONArray&)>;
    using MessageObjectHandler = std::function<void(const Core::JSONValue&)>;

    // The program-wide dispatcher, made on first use.
    static MessageDispatcher& Instance();

    void AddMessageHandler(const std::string& name, MessageHandler handler);
    void AddMessageHandler(const std::string& name, MessageListHandler handler);
    void AddMessageObjectHandler(const std::string& name, MessageObjectHandler handler);
    // Hands each member, in order, to the handler of its name; a handler
    // ignores a value of a kind it does not take.
    void OnMessageReceived(const Core::JSONObject* responseData) const;
    void Clear() { m_handlers.clear(); }

private:
    std::map<std::string, MessageObjectHandler> m_handlers;
};

}  // namespace Corvane::RequestManager
