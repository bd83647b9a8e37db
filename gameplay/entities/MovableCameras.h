#pragma once
// The world's camera mover, and the one way gameplay shakes the cameras.
// Each late frame it steps its shaker and, while anchored to a level, eases
// every camera a tenth of the way per rendered frame towards its anchor plus
// the shake and a tenth of the centre of the level's balls, bats and bricks.
//
//   MovableCameras cameras(&hub, {gameplayCamera, worldCamera});
//   cameras.SetAnchorPos(&levelEntities);   // follow from where they are now
//   cameras.AddShake(60, true);
//   ...
//   cameras.Destroy();
#include <memory>
#include <vector>

#include "base/Lifetime.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/CenterOfMass.h"
#include "gameplay/entities/Shaker.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class LevelEntitiesController;

class MovableCameras : public Base::Lifetime {
public:
    static constexpr float kLerpFactor = 0.1f;

    struct AnchoredTransform {
        Engine::Ref<Engine::Transform> transform;
        Engine::Vector3 anchor;
    };

    // Subscribes its late step to the provider (null: stepped by nobody).
    MovableCameras(Mirel::Common::IUpdateProvider* updateProvider, const std::vector<Engine::Transform*>& cameras);
    MovableCameras(const MovableCameras&) = delete;
    MovableCameras& operator=(const MovableCameras&) = delete;
    ~MovableCameras() override = default;

    // New cameras, anchored at zero until the next SetAnchorPos.
    void SetCameras(const std::vector<Engine::Transform*>& cameras);
    // Follows the level's balls, bats and bricks; each camera is anchored
    // where it stands now.
    void SetAnchorPos(LevelEntitiesController* entitiesController);
    // Anchors one camera where it stands now, without smoothing the way
    // there: a camera fitted anew to the screen must not drift back.
    void Reanchor(Engine::Transform* camera);
    // Stops moving the cameras; they stay where they are and the shaker runs
    // on. The level's controllers are let go too: they are destroyed with the
    // level, before the cameras are.
    void ReleaseAnchores();
    // Passes the strength to the shaker while it is still, or always when
    // shakes may overlap.
    virtual void AddShake(float shakeValue, bool canShakesOverlap);
    void Destroy();

    void LateStep();

    const Gameplay::Shaker& Shaker() const { return *_shaker; }
    bool Enabled() const { return _enabled; }
    const std::vector<AnchoredTransform>& Cameras() const { return _cameras; }

private:
    std::vector<AnchoredTransform> _cameras;
    std::unique_ptr<Gameplay::Shaker> _shaker;
    std::unique_ptr<CenterOfMass> _centerOfMass;
    Mirel::Common::IUpdateProvider* _updateProvider;
    bool _enabled = false;
    float _massCenterScale = 0.1f;
    std::vector<Engine::Vector3> _lerpingPositions;
};

}  // namespace Vitrel::Gameplay
