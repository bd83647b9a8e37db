#pragma once
// What both leaderboard targets share: the show/hide and loaded events, the
// enabled switch, the load in flight and the wait for the network.
#include <memory>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "core/NetworkState.h"

namespace Vitrel::Gameplay {

class TargetBase {
public:
    virtual ~TargetBase();
    TargetBase(const TargetBase&) = delete;
    TargetBase& operator=(const TargetBase&) = delete;

    // Show (true) or hide (false) the target.
    Base::Event<bool> OnShowHide;
    // The pages loaded with success.
    Base::Event<> OnDataLoaded;

    void ShowHide(bool show) { OnShowHide.Invoke(show); }
    bool Enabled() const { return m_enabled; }
    // False also hides the target.
    void SetEnabled(bool enabled);
    static bool IsNetworkConnected();

    // Started in the background; nobody waits for it.
    virtual Base::Task<> LoadScores() = 0;

protected:
    TargetBase() = default;

    // Cancels the load in flight and hands out the new load's token.
    Base::CancellationToken BeginLoad();
    // The load ended: its source goes (before the handlers run, since what
    // they ask may start the next load).
    void EndLoad() { m_loadScoresCancellation.reset(); }
    void CancelLoad();
    // Loads now when online, else when the device comes online.
    void LoadOrWaitForNetwork();
    // Stops waiting for the network, hides and cancels the load in flight.
    void StopLoading();
    // Hides; offline, waits for the network to try again.
    void OnEmptyData();
    void SubscribeNetworkStateChange();
    void UnsubscribeNetworkStateChange();

    bool m_enabled = true;

private:
    void OnNetworkStateChanged(Corvane::Core::NetworkState::Status status);

    std::unique_ptr<Base::CancellationTokenSource> m_loadScoresCancellation;
};

}  // namespace Vitrel::Gameplay
