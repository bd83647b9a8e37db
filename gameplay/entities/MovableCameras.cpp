/*
 * Moves a set of cameras by easing a stored position for each one towards a target and writing it
 * back every late frame. SetCameras fills the list, SetAnchorPos records the resting places and
 * switches the movement on, and ReleaseAnchores switches it off. The anchors and the eased
 * positions sit in two lists that share one index, so both must be changed together.
 */
#include "gameplay/entities/MovableCameras.h"

#include "gameplay/entities/LevelEntitiesController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

MovableCameras::MovableCameras(Mirel::Common::IUpdateProvider* updateProvider,
                               const std::vector<Engine::Transform*>& cameras)
    : _shaker(std::make_unique<Gameplay::Shaker>()),
      _centerOfMass(std::make_unique<CenterOfMass>()),
      _updateProvider(updateProvider) {
    SetCameras(cameras);
    if (_updateProvider) _updateProvider->SubscribeLateUpdate(Base::Action(this, &MovableCameras::LateStep));
}

void MovableCameras::SetCameras(const std::vector<Engine::Transform*>& cameras) {
    _cameras.clear();
    // Sized with the camera list, since LateStep and the anchoring methods index both with the
    // same i.
    _lerpingPositions.assign(cameras.size(), Engine::Vector3());
    for (Engine::Transform* camera : cameras) _cameras.push_back({Engine::Ref<Engine::Transform>(camera), {}});
}

void MovableCameras::SetAnchorPos(LevelEntitiesController* entitiesController) {
    _enabled = true;
    // Without a controller the cameras are still anchored and enabled, but what the centre tracks
    // stays as it was.
    if (entitiesController)
        _centerOfMass->SetTrackToControllers({&entitiesController->BallsController(),
                                              &entitiesController->BatsController(),
                                              &entitiesController->BricksController()});
    for (size_t i = 0; i < _cameras.size(); ++i) {
        Engine::Transform* camera = _cameras[i].transform.get();
        if (!camera) continue;
        _cameras[i].anchor = camera->position();
        _lerpingPositions[i] = camera->position();
    }
}

void MovableCameras::Reanchor(Engine::Transform* camera) {
    for (size_t i = 0; i < _cameras.size(); ++i) {
        // The null test matters because an entry whose camera is gone would otherwise match a null
        // argument and be dereferenced.
        if (_cameras[i].transform.get() != camera || !camera) continue;
        _cameras[i].anchor = camera->position();
        // Moving the anchor alone would make the camera ease over from its old stored position.
        _lerpingPositions[i] = camera->position();
    }
}

void MovableCameras::ReleaseAnchores() {
    _enabled = false;
    _centerOfMass->Destroy();
}

void MovableCameras::AddShake(float shakeValue, bool canShakesOverlap) {
    if (canShakesOverlap || _shaker->IsStill()) _shaker->AddShake(shakeValue);
}

void MovableCameras::LateStep() {
    // Stepped before the enabled test, so a shake runs on while the cameras are released.
    _shaker->Update();
    if (!_enabled) return;
    const Engine::Vector2 centre = _centerOfMass->GetMassCenter();
    // A centre at (20, 10) adds (2, 1) to the shake; depth comes from the shake alone.
    const Engine::Vector3 offset =
        _shaker->CurrentPos() + Engine::Vector3(centre.x * _massCenterScale, centre.y * _massCenterScale, 0.0f);
    for (size_t i = 0; i < _cameras.size(); ++i) {
        Engine::Transform* camera = _cameras[i].transform.get();
        // A camera gone takes the ones after it out of this frame too.
        if (!camera) return;
        // The offset is given in the camera's own axes, so a rotated camera shakes along its own
        // view.
        const Engine::Vector3 turned = camera->TransformVector(offset);
        // For a target 10 away the steps are 1, then 0.9, then 0.81.
        _lerpingPositions[i] += (_cameras[i].anchor + turned - _lerpingPositions[i]) * kLerpFactor;
        camera->SetPosition(_lerpingPositions[i]);
    }
}

void MovableCameras::Destroy() {
    if (_updateProvider) _updateProvider->UnsubscribeLateUpdate(Base::Action(this, &MovableCameras::LateStep));
    // Cleared so that a second call does not unsubscribe again.
    _updateProvider = nullptr;
    _centerOfMass->Destroy();
}

}  // namespace Vitrel::Gameplay
