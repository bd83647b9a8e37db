/*
 * Holds an online or offline status and notifies handlers only when it changes; text messages are
 * converted to a status first. The Steam connector keeps a flag of its own and reports changes to
 * its manager instead.
 */
#include "shell/platform/NetworkState.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/Debug.h"

namespace Vitrel::Network {

std::string ToString(NetworkState::Status status) {
    return status == NetworkState::Status::Online ? "Online" : "Offline";
}

NetworkState::NetworkState() { Engine::Debug::LogError("This shouldn't be used on Mobile!"); }

void NetworkState::Dispose() {
    if (m_networkConnectivity) m_networkConnectivity->Stop();
}

void NetworkState::SetNetworkState(Status state) {
    if (state == m_currentState) return;
    Engine::Debug::Log("Network state changed - " + ToString(state));
    // Stored before the handlers run, so one that reads CurrentState sees the new value.
    m_currentState = state;
    m_networkStateChanged.Invoke(state);
}

void NetworkState::OnNetworkConnectivityChanged(const std::string& message) {
    std::string text = message;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole text must match: "TRUE" is online, but "1" or " true" is offline.
    SetNetworkState(text == "true" ? Status::Online : Status::Offline);
}

void NetworkConnectivity_Steam::Start(SteamManager* manager, const std::string&) {
    m_manager = manager;
    m_isConnected = manager != nullptr && manager->IsConnected();
}

void NetworkConnectivity_Steam::SetNetworkState(bool connected) {
    if (connected == m_isConnected) return;
    m_isConnected = connected;
    // Before Start there is no manager, and only the flag changes.
    if (m_manager) m_manager->OnConnectivityChanged(connected);
}

}  // namespace Vitrel::Network
