#include "platform/sdk/AccessApi.h"

#include "base/Exceptions.h"
#include "platform/sdk/IPlatformSdk.h"
#include "platform/sdk/LmLog.h"

namespace Lumora::Games::Player::Access {

AccessApi::AccessApi(IPlatformSdk& sdk) { sdk.OnUpdate.Add(Base::Action(this, &AccessApi::DispatchEventsToGameApp)); }

void AccessApi::AddLumoraEvent(std::string_view text) {
    EventParser::LumoraEvent event = EventParser::ReadLumoraEvent(text);
    LmLog::Log("Enqueue lumoraEvent " + event.eventId);
    std::lock_guard lock(m_queueMutex);
    eventQueue.push_back(std::move(event));
}

std::optional<EventParser::LumoraEvent> AccessApi::TryDequeue() {
    std::lock_guard lock(m_queueMutex);
    if (eventQueue.empty()) return std::nullopt;
    EventParser::LumoraEvent event = std::move(eventQueue.front());
    eventQueue.pop_front();
    return event;
}

void AccessApi::DispatchEventsToGameApp() {
    while (std::optional<EventParser::LumoraEvent> event = TryDequeue()) {
        if (event->eventId == EventParser::ON_LUMORA_UI_HIDDEN) {
            EmitUIHiddenEvent();
        } else if (event->eventId == EventParser::ON_USER_STATE_CHANGE) {
            EmitPlayerAccessChanged(EventParser::EventFromString(event->eventMsg));
        } else if (event->eventId == EventParser::ON_LUMORA_UI_VISIBLE) {
            EmitUIVisibleEvent();
        } else {
            throw Base::NotImplementedException();
        }
    }
}

void AccessApi::EmitPlayerAccessChanged(const std::shared_ptr<const PlayerAccessEvent>& event) {
    LmLog::Log(std::string("OnPlayerAccessChanged ") + ToString(event->EventType()));
    OnPlayerAccessChanged.Invoke(event);
}

void AccessApi::EmitUIVisibleEvent() {
    LmLog::Log("OnLumoraUIShown");
    OnLumoraUIShown.Invoke();
}

void AccessApi::EmitUIHiddenEvent() {
    LmLog::Log("OnLumoraUIHidden");
    OnLumoraUIHidden.Invoke();
}

}  // namespace Lumora::Games::Player::Access
