#pragma once
// One octopus tentacle, kept from its indestructible root: the ordered
// records of its hinged segment bricks (root first, tip last), found along
// the first joints once the level is created. The tentacle writhes by
// reversing the motors of the five hinges nearest its tip, takes the head's
// angle limits, loses a record each time a segment dies in play and regrows
// the record after the live ones on request, never past what it was built
// with. Destroyed while its root lives on (the octopus's death takes it
// off), it breaks the tentacle up from the root outward over one second and
// ends with a bomb blast at the tip; a level clean-up of the root stops that
// chain reaction.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticlesController.h"

namespace Engine {
class HingeJoint2D;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EffectsController;
class IDestroyable;
class WorldMono;
class WorldProgressController;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourOctopusTenticlesController final : public EntityBehaviourTenticlesController {
public:
    static constexpr int MaxBricksInTenticle = 10;
    static constexpr float TenticleChainReactionDeathTime = 1.0f;
    // Only the hinges this close to the tip (in records) are driven.
    static constexpr int DrivenFromTip = 6;

    // One brick of the tentacle and how to grow it again after the one
    // before it.
    class TenticleSegment : public Base::Lifetime {
    public:
        struct RespawnData {
            Engine::Vector2 PosLocalToPrevious;
            Engine::Vector2 AnchorLocalToPrevious;
            Engine::Vector3 Scale = Engine::Vector3::one();
        };

        TenticleSegment(std::shared_ptr<Brick> entity, std::shared_ptr<Brick> previous, Engine::HingeJoint2D* joint);
        ~TenticleSegment() override;
        TenticleSegment(const TenticleSegment&) = delete;
        TenticleSegment& operator=(const TenticleSegment&) = delete;

        // A fresh segment brick after `previous`, hinged to it with `jointData`
        // where the recorded one was; `respawnAnimation` is the state hash
        // played on layer 1 when the brick's animator has it. False when no
        // brick could be made.
        bool Respawn(Levels::EntitiesFactory& entitiesFactory, const std::shared_ptr<Brick>& previous,
                     const LevelRevoluteJointData& jointData, int respawnAnimation);
        // Full damage from balls, shards, the storm and the bat; none from
        // shockwaves.
        static void SetVulnerability(Brick& brick);
        // Stops listening to the brick.
        void Release();

        const std::shared_ptr<Brick>& Entity() const { return m_entity; }
        const std::shared_ptr<Brick>& Previous() const { return m_previous; }
        Engine::HingeJoint2D* Joint() const { return m_joint.get(); }
        const RespawnData& Data() const { return _respawnData; }

        // The brick was destroyed in play.
        Base::Event<> Destroyed;

    private:
        void Listen();
        void OnEntityDestroyed(IDestroyable* destroyable, bool isIngame);

        std::shared_ptr<Brick> m_entity;
        std::shared_ptr<Brick> m_previous;
        Engine::Ref<Engine::HingeJoint2D> m_joint;
        RespawnData _respawnData;
    };

    // Any service may be null; its part is then skipped.
    EntityBehaviourOctopusTenticlesController(std::shared_ptr<Brick> root,
                                              WorldProgressController* worldProgressController,
                                              Levels::EntitiesFactory* entitiesFactory,
                                              EffectsController* effectsController,
                                              Mirel::Common::IUpdateProvider* updateProvider,
                                              BricksController* bricksController, WorldMono* worldMono);
    void Destroy() override;

    void ReverseTenticleMotors() override;
    void SetJointsLimits(float min, float max) override;
    // Grows the first dead record back after the live ones.
    void RespawnBrick();
    // A joint's motor speed, its torque kept.
    static void SetMotorSpeed(Engine::HingeJoint2D& joint, float speed);

    // Live records, counted from the root.
    int TenticleLenght() const { return m_tenticleLenght; }
    // Every record the tentacle was built with.
    const std::vector<std::shared_ptr<TenticleSegment>>& Tenticle() const { return _tenticle; }
    float CurrentMotorSpeed() const { return _currentMotorSpeed; }
    bool IsChainReactionRunning() const;

    // A recorded brick died in play.
    Base::Event<> BrickDestroyed;

    // The break-up's state, shared with its routine.
    struct ChainReaction;

private:
    void GetTenticle();
    void SetSegment(const std::shared_ptr<Brick>& previous, const std::shared_ptr<Brick>& brick,
                    Engine::HingeJoint2D* joint);
    void OnSegmentDestroyed();
    void Unsubscribe();
    void StartChainReaction();

    std::shared_ptr<Brick> _root;
    WorldProgressController* _worldProgressController;
    Levels::EntitiesFactory* _entitiesFactory;
    EffectsController* _effectsController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BricksController* _bricksController;
    Engine::Ref<WorldMono> _worldMono;
    std::vector<std::shared_ptr<TenticleSegment>> _tenticle;
    int m_tenticleLenght = 0;
    float _currentMotorSpeed = 100.0f;
    LevelRevoluteJointData _defaultJointData;
    // Shared with the root's clean-up handler, which outlives this behaviour.
    std::shared_ptr<ChainReaction> _chainReaction;
};

}  // namespace Vitrel::Gameplay::Behaviours
