#pragma once
// Shakes the object it sits on about the position it had when posed: an
// authored hook for animation events and the like. Stronger shakes than
// the world's camera shaker allows (250 and 400).
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/Shaker.h"

namespace Vitrel::Gameplay {

class CameraShakable : public Engine::Cloneable<CameraShakable> {
public:
    static constexpr ClampedLinearSeeker::Parameters _shakeMagnitudeParams{0.0f, 0.0f, 100.0f, 0.0f, 250.0f};
    static constexpr ClampedLinearSeeker::Parameters _shakeMagnitudeOtherParams{0.0f, 0.0f, 150.0f, 0.0f, 400.0f};

    Engine::Vector3 startPos;

    CameraShakable() = default;
    // A copy draws its own waves when it starts.
    CameraShakable(const CameraShakable& other) : Cloneable(other), startPos(other.startPos) {}

    // Shakes about where the object stands now.
    void SetPose();
    // Stops shaking; the object stays where it is.
    void ReleasePose() { SetEnabled(false); }
    void AddShake(float strength) { Source().AddShake(strength); }

    void Start() override { Source(); }
    void LateUpdate() override;

    float Magnitude() const { return _source ? _source->Magnitude() : 0.0f; }
    float MagnitudeOther() const { return _source ? _source->MagnitudeOther() : 0.0f; }

private:
    // Built when first needed (at the latest when the component starts).
    ShakeSource& Source();

    std::unique_ptr<ShakeSource> _source;
};

}  // namespace Vitrel::Gameplay
