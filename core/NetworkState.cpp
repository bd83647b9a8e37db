/*
 * Turns the platform's connectivity into one status and raises an event when it changes. Awake
 * takes a first reading, then hands the platform this object's name, under which later changes
 * arrive as text messages. Both paths end in SetState, which drops repeats.
 */
#include "core/NetworkState.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "engine/platform/NetworkStateReceiver.h"

namespace Corvane::Core {

std::string ToString(NetworkState::Status status) {
    switch (status) {
        case NetworkState::Status::Offline: return "Offline";
        case NetworkState::Status::Online: return "Online";
        case NetworkState::Status::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumeration: one cast from 7 gives "7".
    return std::to_string(static_cast<int32_t>(status));
}

int NetworkState::NetworkStateCategory() {
    static const int id = LogCategories::CreateCategory("NetworkState");
    return id;
}

void NetworkState::Awake() {
    SingletonBehaviour::Awake();
    // Registered before Start gives out the object's name, so a message sent at once finds its
    // handler.
    RegisterMessageHandler("OnNetworkConnectivityChanged",
                           [this](const std::string& message) { OnNetworkConnectivityChanged(message); });
    m_networkConnectivity = std::make_unique<NetworkConnectivity_Android>();
    // Offline at start leaves the state Unknown until the first message.
    if (m_networkConnectivity->GetNetworkState() == Status::Online) SetState(Status::Online);
    m_networkConnectivity->Start(gameObject()->name());
}

void NetworkState::OnNetworkConnectivityChanged(const std::string& message) {
    std::string text = message;
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    // Trims both ends and then lowers the case, so " True " becomes "true". The unsigned char
    // parameters matter: isspace and tolower are undefined for negative values, which a plain char
    // can hold.
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    SetState(text == "true" ? Status::Online : Status::Offline);
}

void NetworkState::SetState(Status status) {
    if (status == m_currentState) return;
    Log::Info(NetworkStateCategory(), "Core: Network State Changed - {0}", ToString(status));
    // Stored before the event is raised, so a handler that reads CurrentState already sees the new
    // status.
    m_currentState = status;
    m_networkStateChanged.Invoke(status);
}

void NetworkConnectivity_Android::Start(const std::string& messageReceiverName) {
    Engine::NetworkStateReceiver::SetReceiverName(messageReceiverName);
}

NetworkState::Status NetworkConnectivity_Android::GetNetworkState() {
    return Engine::NetworkStateReceiver::IsConnected() ? NetworkState::Status::Online : NetworkState::Status::Offline;
}

}  // namespace Corvane::Core
