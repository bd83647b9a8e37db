#pragma once
// The base of the platform's access family: account events arrive as JSON
// texts on platform threads (AddLumoraEvent, many producers) and are queued;
// the SDK pump's tick drains the queue on the main thread
// (DispatchEventsToGameApp, one consumer) and raises the three events there.
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/sdk/EventParser.h"
#include "platform/sdk/IAccessApi.h"

namespace Lumora::Games {
class IPlatformSdk;
}

namespace Lumora::Games::Player::Access {

class AccessApi : public IAccessApi {
public:
    // Subscribes the drain to the back end's pump; the family is created
    // once per back end, so once. It is never unsubscribed: the back end
    // owns the family and its pump.
    explicit AccessApi(IPlatformSdk& sdk);

    // Any thread. A text that is not a JSON object fails the read
    // (Base::FormatException) and is not queued.
    void AddLumoraEvent(std::string_view text);
    // Main thread. Delivers every queued event oldest first, those arriving
    // meanwhile included. An unknown event id stops the drain with
    // NotImplementedException; the events behind it wait for the next tick.
    void DispatchEventsToGameApp();

    void EmitPlayerAccessChanged(const std::shared_ptr<const PlayerAccessEvent>& event);
    void EmitUIVisibleEvent();
    void EmitUIHiddenEvent();

private:
    std::optional<EventParser::LumoraEvent> TryDequeue();

    // A first-in-first-out queue shared by producers and the consumer.
    std::mutex m_queueMutex;
    std::deque<EventParser::LumoraEvent> eventQueue;
};

}  // namespace Lumora::Games::Player::Access
