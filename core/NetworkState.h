#pragma once
// The device's connectivity as Offline, Online or Unknown. Asked once at
// creation, then kept up to date by "OnNetworkConnectivityChanged" messages
// ("true"/"false") that the platform sends to this singleton's object.
#include <memory>
#include <string>

#include "base/Event.h"
#include "core/BaseSingleton.h"

namespace Corvane::Core {

class NetworkState : public SingletonBehaviour<NetworkState> {
public:
    enum class Status : int32_t { Offline = 0, Online = 1, Unknown = 2 };

    class INetworkConnectivity {
    public:
        virtual ~INetworkConnectivity() = default;
        virtual void Start(const std::string& messageReceiverName) = 0;
        virtual void Stop() = 0;
        virtual Status GetNetworkState() = 0;
    };

    static int NetworkStateCategory();

    // Touching the state creates the singleton.
    static Status CurrentState() { return Instance()->m_currentState; }
    static void AddNetworkStateChanged(Base::Delegate<void(Status)> handler) {
        Instance()->m_networkStateChanged.Add(std::move(handler));
    }
    static void RemoveNetworkStateChanged(const Base::Delegate<void(Status)>& handler) {
        if (Exists()) Instance()->m_networkStateChanged.Remove(handler);
    }

    void Awake() override;
    // The message receiver: case-insensitive "true" or "false", blanks
    // allowed; anything else counts as offline.
    void OnNetworkConnectivityChanged(const std::string& message);

private:
    void SetState(Status status);

    Status m_currentState = Status::Unknown;
    Base::Event<Status> m_networkStateChanged;
    std::unique_ptr<INetworkConnectivity> m_networkConnectivity;
};

std::string ToString(NetworkState::Status status);

// Talks to the platform's Java receiver class (its desktop stand-in here).
class NetworkConnectivity_Android : public NetworkState::INetworkConnectivity {
public:
    void Start(const std::string& messageReceiverName) override;
    void Stop() override {}
    NetworkState::Status GetNetworkState() override;

private:
    std::string m_receiverClass = "com.corvane.NetworkStateReceiver";
};

// Other platforms: always online.
class NetworkConnectivity_Stub : public NetworkState::INetworkConnectivity {
public:
    void Start(const std::string&) override {}
    void Stop() override {}
    NetworkState::Status GetNetworkState() override { return NetworkState::Status::Online; }
};

}  // namespace Corvane::Core
