#pragma once
// An appear/fade wrapper over an animator: hidden when created, shown by
// activating its object (the animator then plays its entry state), faded by
// playing the fade state.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Vitrel::Gameplay {

class AppearFadeAnim final : public Engine::Cloneable<AppearFadeAnim> {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::string _fadeNodeName = "Down";

    void Awake() override;
    void Appear();
    void Fade();
    void StopAndDisable();

private:
    int _endNode = 0;
};

// The particle systems of the bat's vortex and gust, for the vortex-and-gust
// behaviour.
class VortexGustFxHelper final : public Engine::Cloneable<VortexGustFxHelper> {
public:
    Engine::Ref<Engine::ParticleSystem> m_gustParticleSystem;
    Engine::Ref<Engine::ParticleSystem> m_vortexParticleSystem;

    Engine::ParticleSystem* GustParticleSystem() const { return m_gustParticleSystem.get(); }
    Engine::ParticleSystem* VortexParticleSystem() const { return m_vortexParticleSystem.get(); }
};

}  // namespace Vitrel::Gameplay
