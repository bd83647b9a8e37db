/*
 * Turns a request to scatter fragments into a bounded batch of Fragment entities, each thrown with
 * a random velocity. The constructor takes the spawn zone from the chosen pit's resources,
 * SpawnFragments tests the limits and sizes the batch, and SpawnFragment builds each entity and
 * hands it to the base controller. The multiplier scales batches outside the endless modes, and
 * its changes are announced to listeners.
 */
#include "gameplay/entities/FragmentsController.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/IAchievementsController.h"

namespace Vitrel::Gameplay {

FragmentsController::FragmentsController(Gameplay::GameMode gameMode, PitType pitType,
                                         Mirel::Common::IUpdateProvider* updateProvider,
                                         std::shared_ptr<GameEntitiesResources> resources,
                                         Engine::Transform* gameEntitiesObject, BatsController* batsController,
                                         IAchievementsController* achievementsController)
    : GameEntityController(updateProvider, gameEntitiesObject),
      _resources(std::move(resources)),
      _achievementsController(achievementsController),
      _isEndlessMode(GameModeExtensions::IsEndlessOrTimeAttack(gameMode)) {
    (void)batsController;  // the bats collect fragments through their own rules
    // Without these resources the wide default zone from the header stays in force.
    if (_resources && _resources->WallsPitsResources)
        _spawnZone = _resources->WallsPitsResources->GetPit(pitType).FragmentSpawnZone();
}

bool FragmentsController::IsBeyond(float x, float y) const {
    return x < _spawnZone.xMin() || x > _spawnZone.xMax() || y < _spawnZone.yMin() || y > _spawnZone.yMax();
}

void FragmentsController::SpawnFragments(Engine::Vector3 position, int number) {
    // The live count is tested once per request, before the batch: with 100 alive, a batch of 20
    // still spawns.
    if (SpawnedCount() > _maxFragments || IsBeyond(position.x, position.y) || _isDestroying) return;
    // The cast drops any fraction. With a multiplier of 3, a number of 4 gives 12, while 8 gives
    // 24 and is cut to 20; endless play ignores the multiplier and doubles the number.
    const int factor = _isEndlessMode ? _endlessMaxInstantiatingFragments : static_cast<int>(m_fragmentPowerupFactor);
    const int count = std::min(number * factor, _maxInstantiatingFragments);
    for (int i = 0; i < count; ++i) {
        const float r1 = Base::Random::Value();
        const float r2 = Base::Random::Value();
        const float r3 = Base::Random::Value();
        const float r4 = Base::Random::Value();
        Engine::Vector2 direction(r3 - 0.4f, r4 - 0.5f);
        // A vector this short has no usable direction, so it becomes zero and the fragment starts
        // at rest.
        direction = direction.magnitude() > 0.00001f ? direction.normalized() : Engine::Vector2();
        std::shared_ptr<Fragment> fragment = SpawnFragment(position);
        // A draw of 0.5 gives a speed of 20; the second draw decides whether it is negated, which
        // reverses the direction.
        float speed = r1 * 20.0f + 10.0f;
        if (r2 > 0.5f) speed = -speed;
        if (Engine::Rigidbody2D* body = fragment ? fragment->Rigidbody2D() : nullptr)
            body->SetVelocity(direction * speed);
    }
    if (_achievementsController) _achievementsController->RegisterEvent(AchievmentEventArgsFragmentsSpawned(count));
}

std::shared_ptr<Fragment> FragmentsController::SpawnFragment(Engine::Vector3 position) {
    if (!_resources || !_resources->FragmentsResources) return nullptr;
    return SpawnFinish(GameEntity::Create<Fragment>(*_resources->FragmentsResources, position, GameEntitiesObject()));
}

void FragmentsController::IncreaseMultiplier() {
    m_fragmentPowerupFactor += 1.0f;
    FragmensChanged.Invoke(m_fragmentPowerupFactor);
}

void FragmentsController::DecreaseMultiplier() {
    // At zero the multiplier stays put, and a batch outside endless play then has no fragments.
    // Listeners are told in either case.
    if (m_fragmentPowerupFactor > 0.0f) m_fragmentPowerupFactor -= 1.0f;
    FragmensChanged.Invoke(m_fragmentPowerupFactor);
}

void FragmentsController::Destroy() {
    EntitySpawned.Clear();
    // Bricks dying in the cleanup below must scatter nothing.
    _isDestroying = true;
    GameEntityController::Destroy();
}

}  // namespace Vitrel::Gameplay
