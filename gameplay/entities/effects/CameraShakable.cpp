/*
 * Displaces an object each LateUpdate by an offset from a lazily built shake source, while the
 * component is enabled.
 */
#include "gameplay/entities/effects/CameraShakable.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::Gameplay {

void CameraShakable::SetPose() {
    startPos = transform()->position();
    SetEnabled(true);
}

void CameraShakable::LateUpdate() {
    // The offset is added to the stored start position, not the current one, so successive frames
    // do not accumulate drift.
    const Engine::Vector3 offset = Source().Step(Engine::Time::deltaTime(), Engine::Time::time());
    transform()->SetPosition(startPos + offset);
}

ShakeSource& CameraShakable::Source() {
    // AddShake may arrive before Start, so either can build the source.
    if (!_source)
        _source = std::make_unique<ShakeSource>(ShakeTuning{
            Shaker::_waveMinSinParams, Shaker::_waveMaxSinParams, Shaker::_waveOtherMinSinParams,
            Shaker::_waveOtherMaxSinParams, _shakeMagnitudeParams, _shakeMagnitudeOtherParams,
            Shaker::_numberOfSinusoinds});
    return *_source;
}

}  // namespace Vitrel::Gameplay
