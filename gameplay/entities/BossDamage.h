#pragma once
// A boss's hit animation: the scene's BossDamageManager is told when a boss
// is hit, and every BossDamage component plays its animator's "Damaged"
// state.
#include "base/Event.h"
#include "core/BaseSingleton.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class Animator;
}

namespace Vitrel::Gameplay {

class BossDamageManager final : public Corvane::Core::SceneSingleton<BossDamageManager> {
public:
    // An empty handler from the start, so raising never finds it empty.
    BossDamageManager() { Damaged.Add([] {}); }

    // A boss was hit.
    void WasDamaged() { Damaged.Invoke(); }

    Base::Event<> Damaged;
};

class BossDamage final : public Engine::Cloneable<BossDamage> {
public:
    Engine::Ref<Engine::Animator> m_animator;

    // Subscribes once, when created: disabled and enabled again it no longer
    // reacts.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void OnDamaged();
};

}  // namespace Vitrel::Gameplay
