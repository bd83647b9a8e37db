#pragma once
// Sits beside an engine player on its scene object and hands the player to
// the native input controller while it is enabled: the only way a player
// reaches its variant.
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::Input {

class GenericPlayerInputHelper : public Engine::Cloneable<GenericPlayerInputHelper> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The player on the same object (authored).
    Engine::Ref<Engine::PlayerInput> m_playerInput;

private:
    int m_playerIndex = -1;
};

}  // namespace Vitrel::Input
