#pragma once
// The first bad bat's health: its pit brick, wounded only through the
// target bricks, which hand every hit on. Each third of the brick's hit
// points lost raises the pit state by one (0 at full health, 3 below a
// third), raised as StateChanged; each hit also scores, knocks fragments
// out and gives the enemy bat its full force gain back. Destroyed in game
// while the level runs, the brick survives the request and dies: the bat
// retreats, the bad balls explode, the other bricks clear over 1 s, then
// the brick blows up in slow motion and goes when that ends.
#include <memory>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class ITimeController;
}
namespace Vitrel::Gameplay {
class BallsController;
class BatsController;
class Brick;
class BricksController;
class EffectsController;
class EntityBehavioursFactory;
class IDestroyable;
class IScoreController;
class LevelController;
namespace Levels {
class EntitiesFactory;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadBatIdle;
class EntityBehaviourBlowUpInSlowmotion;

class EntityBehaviourBadPitState final : public EntityBehaviour {
public:
    static constexpr int StateCount = 3;
    static constexpr float ClearingSeconds = 1.0f;
    static constexpr float ExplodeDelay = 1.0f;

    // Any service may be null; its step is then skipped.
    EntityBehaviourBadPitState(std::shared_ptr<Brick> gameEntity, int initialState, int fragmentsCount,
                               Levels::EntitiesFactory* entitiesFactory, BricksController* bricksController,
                               BallsController* ballsController, BatsController* batsController,
                               EffectsController* effectsController, Mirel::Common::IUpdateProvider* updateProvider,
                               ITimeController* timeController, LevelController* levelController,
                               std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                               IScoreController* scoreController);

    int State() const { return _currentState; }
    // A target was hit by `entity`: the pit brick takes its damage.
    void UpdateState(GameEntity& entity);
    bool IsDying() const { return static_cast<bool>(m_death); }

    Base::Event<int> StateChanged;

    void Destroy() override;

private:
    void OnLevelStarted();
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    Base::Routine DeathAnim();

    int _currentState;
    std::weak_ptr<EntityBehaviourBadBatIdle> _badBatBrickIdle;
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _slowMotionBehaviour;
    Base::Event<>::Handler m_finish;
    Engine::Coroutine m_death;
    std::shared_ptr<Brick> _brick;
    int _fragmentsCount;
    Levels::EntitiesFactory* _entitiesFactory;
    BricksController* _bricksController;
    BallsController* _ballsController;
    BatsController* _batsController;
    EffectsController* _effectsController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    ITimeController* _timeController;
    LevelController* _levelController;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    IScoreController* _scoreController;
    bool m_listening = true;
};

}  // namespace Vitrel::Gameplay::Behaviours
