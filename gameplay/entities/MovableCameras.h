#pragma once
// The world's camera rig as play sees it: the one way gameplay shakes the
// cameras. The world scene's camera mover derives from it.
namespace Vitrel::Gameplay {

class MovableCameras {
public:
    virtual ~MovableCameras() = default;
    // Adds a shake of that strength; while a shake still runs it is ignored
    // unless shakes may overlap.
    virtual void AddShake(float shakeValue, bool canShakesOverlap) = 0;
};

}  // namespace Vitrel::Gameplay
