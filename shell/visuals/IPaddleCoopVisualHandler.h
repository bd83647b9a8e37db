#pragma once
// What the bat calls, on every handler among its object's descendants, when
// its player changes in a two-player game: players 0 and 1 pick the first or
// second look; other indexes change nothing.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class IPaddleCoopVisualHandler {
public:
    virtual ~IPaddleCoopVisualHandler() = default;
    virtual void SetPlayer(int playerIndex) = 0;
};

class PaddleCoopAnimatorOverride : public Engine::Cloneable<PaddleCoopAnimatorOverride>,
                                   public IPaddleCoopVisualHandler {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::shared_ptr<Engine::AnimatorOverrideController> m_player1;
    std::shared_ptr<Engine::AnimatorOverrideController> m_player2;

    void SetPlayer(int playerIndex) override;
};

// Any renderer: the placeholder bat draws its paddle with a sprite.
class PaddleCoopMaterialReplacer : public Engine::Cloneable<PaddleCoopMaterialReplacer>,
                                   public IPaddleCoopVisualHandler {
public:
    Engine::Ref<Engine::Renderer> _meshRenderer;
    std::shared_ptr<Engine::Material> _player1Material;
    std::shared_ptr<Engine::Material> _player2Material;

    void SetPlayer(int playerIndex) override;
};

}  // namespace Vitrel
