/*
 * Decides when a leaderboard target loads and when its load is dropped. Online, LoadScores starts
 * at once; offline, a handler stays subscribed until the network is back, then removes itself and
 * starts the load. A derived load opens with BeginLoad and closes with EndLoad, so one
 * cancellation source at most is held.
 */
#include "gameplay/levels/TargetBase.h"

namespace Vitrel::Gameplay {

using Corvane::Core::NetworkState;

TargetBase::~TargetBase() {
    // The network event is static and outlives this object, so a handler left behind would call
    // into a destroyed target.
    UnsubscribeNetworkStateChange();
    CancelLoad();
}

void TargetBase::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) OnShowHide.Invoke(false);
}

bool TargetBase::IsNetworkConnected() { return NetworkState::CurrentState() == NetworkState::Status::Online; }

Base::CancellationToken TargetBase::BeginLoad() {
    // The older load finds its own token cancelled when it resumes, and so cannot overwrite the
    // new load's results.
    CancelLoad();
    m_loadScoresCancellation = std::make_unique<Base::CancellationTokenSource>();
    return m_loadScoresCancellation->Token();
}

void TargetBase::CancelLoad() {
    if (!m_loadScoresCancellation) return;
    m_loadScoresCancellation->Cancel();
    m_loadScoresCancellation.reset();
}

void TargetBase::LoadOrWaitForNetwork() {
    if (IsNetworkConnected())
        (void)LoadScores();
    else
        SubscribeNetworkStateChange();
}

void TargetBase::StopLoading() {
    UnsubscribeNetworkStateChange();
    OnShowHide.Invoke(false);
    CancelLoad();
}

void TargetBase::OnEmptyData() {
    OnShowHide.Invoke(false);
    // A failed load is tried again when the device comes online.
    if (!IsNetworkConnected()) SubscribeNetworkStateChange();
}

void TargetBase::OnNetworkStateChanged(NetworkState::Status) {
    if (!IsNetworkConnected()) return;
    UnsubscribeNetworkStateChange();
    (void)LoadScores();
}

void TargetBase::SubscribeNetworkStateChange() {
    const Base::Delegate<void(NetworkState::Status)> handler(this, &TargetBase::OnNetworkStateChanged);
    // Removing first keeps repeated calls at one subscription, so coming online starts one load.
    NetworkState::RemoveNetworkStateChanged(handler);
    NetworkState::AddNetworkStateChanged(handler);
}

void TargetBase::UnsubscribeNetworkStateChange() {
    NetworkState::RemoveNetworkStateChanged(
        Base::Delegate<void(NetworkState::Status)>(this, &TargetBase::OnNetworkStateChanged));
}

}  // namespace Vitrel::Gameplay
