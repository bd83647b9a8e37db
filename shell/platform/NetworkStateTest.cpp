/*
 * Tints an image green while the core library's network state is Online and red otherwise,
 * following changes from Awake to OnDestroy.
 */
#include "shell/platform/NetworkStateTest.h"

namespace Vitrel {

using Status = Corvane::Core::NetworkState::Status;

void NetworkStateTest::Awake() {
    Corvane::Core::NetworkState::AddNetworkStateChanged(
        Base::Delegate<void(Status)>(this, &NetworkStateTest::OnNetworkStateChanged));
    // Colours the image for the present state at once, without waiting for a change.
    OnNetworkStateChanged(Corvane::Core::NetworkState::CurrentState());
}

void NetworkStateTest::OnDestroy() {
    // Built from the same object and method as in Awake, to match the handler added there.
    Corvane::Core::NetworkState::RemoveNetworkStateChanged(
        Base::Delegate<void(Status)>(this, &NetworkStateTest::OnNetworkStateChanged));
}

void NetworkStateTest::OnNetworkStateChanged(Status status) {
    Engine::UI::Image* image = m_image.get();
    if (!image) return;
    image->SetColor(status == Status::Online ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 0, 0, 1});
}

}  // namespace Vitrel
