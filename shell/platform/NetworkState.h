#pragma once
// The game's own connectivity for desktop stores (Vitrel::Network, not the
// core library's). On a phone nothing creates it: the core library's
// NetworkState answers there, and making this one says so.
#include <memory>
#include <string>

#include "base/Event.h"
#include "core/SimpleSingleton.h"

namespace Vitrel::Network {

class SteamManager;

class NetworkState : public Corvane::Core::SimpleSingleton<NetworkState> {
public:
    enum class Status : int32_t { Offline = 0, Online = 1 };

    class INetworkConnectivity {
    public:
        virtual ~INetworkConnectivity() = default;
        virtual void Start(SteamManager* manager, const std::string& receiverName) = 0;
        virtual void Stop() = 0;
        virtual Status GetNetworkState() = 0;
    };

    NetworkState();
    void Dispose() override;

    static Status CurrentState() { return Instance()->m_currentState; }
    static void AddNetworkStateChanged(Base::Delegate<void(Status)> handler) {
        Instance()->m_networkStateChanged.Add(std::move(handler));
    }
    static void RemoveNetworkStateChanged(const Base::Delegate<void(Status)>& handler) {
        Instance()->m_networkStateChanged.Remove(handler);
    }

    void SetNetworkState(Status state);
    // "true" or "false"; anything else counts as offline.
    void OnNetworkConnectivityChanged(const std::string& message);

private:
    Status m_currentState = Status::Offline;
    Base::Event<Status> m_networkStateChanged;
    std::unique_ptr<INetworkConnectivity> m_networkConnectivity;  // never set in this build
};

std::string ToString(NetworkState::Status status);

// The desktop store's client: never initialised here.
class SteamManager {
public:
    static bool Initialized() { return false; }
    // The store's connection check: not connected without a client.
    bool IsConnected() const { return false; }
    void OnConnectivityChanged(bool) {}
};

class NetworkConnectivity_Steam : public NetworkState::INetworkConnectivity {
public:
    void Start(SteamManager* manager, const std::string& receiverName) override;
    void Stop() override {}
    NetworkState::Status GetNetworkState() override {
        return m_isConnected ? NetworkState::Status::Online : NetworkState::Status::Offline;
    }
    void SetNetworkState(bool connected);

private:
    SteamManager* m_manager = nullptr;
    bool m_isConnected = false;
};

class NetworkConnectivity_Stub : public NetworkState::INetworkConnectivity {
public:
    void Start(SteamManager*, const std::string&) override {}
    void Stop() override {}
    NetworkState::Status GetNetworkState() override { return NetworkState::Status::Online; }
};

}  // namespace Vitrel::Network
