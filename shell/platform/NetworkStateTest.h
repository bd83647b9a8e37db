#pragma once
// A debug component that shows the core network state on an image: green
// while online, red otherwise, from its creation and on every change.
#include "core/NetworkState.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

namespace Vitrel {

class NetworkStateTest : public Engine::Cloneable<NetworkStateTest> {
public:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Image> m_image;

private:
    void OnNetworkStateChanged(Corvane::Core::NetworkState::Status status);
};

}  // namespace Vitrel
