#pragma once
// The level's behaviour factory: the one place where entity behaviours are
// built, with the services of the running level and the game's tuning. A
// caller names a behaviour by its EntityBehaviourType; the factory builds the
// one to three behaviour objects of that type, attaches them to the entity in
// that order and returns them. The level creator makes one per level.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "gameplay/entities/EntityBehavioursFactory.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IAchievementsController;
class IInputProvider;
class IRumbleController;
class ITimeController;
class LinearSeeker;
}  // namespace Vitrel
namespace Vitrel::Audio {
class AudioEffectsController;
class IAudioController;
}  // namespace Vitrel::Audio

namespace Vitrel::Gameplay {
class EffectsController;
class GameEntitiesResources;
class HUDLevelLabelUI;
class IScoreController;
class LevelController;
class LevelEntitiesController;
class LivesController;
class MovableCameras;
class PowerController;
class PowerUpMessageDisplayAction;
class WorldMono;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Levels {

class EntitiesFactory;

class EntityBehavioursFactory : public Gameplay::EntityBehavioursFactory {
public:
    // What the behaviours of one level are built with. The level creator
    // fills it from the level's controllers and the world; the world's
    // services are shared with the world, the cooldown belongs to the level.
    struct Services {
        LevelEntitiesController* entitiesController = nullptr;
        std::shared_ptr<GameEntitiesResources> entitiesResources;
        Mirel::Common::IUpdateProvider* updateProvider = nullptr;
        // No construction reads it: bats bring their own gameplay input.
        IInputProvider* gameplayInput = nullptr;
        Gameplay::LevelController* levelController = nullptr;
        Levels::EntitiesFactory* entitiesFactory = nullptr;
        Gameplay::EffectsController* effectsController = nullptr;
        IScoreController* scoreController = nullptr;
        Gameplay::PowerController* powerController = nullptr;
        std::shared_ptr<LinearSeeker> powerupCooldown;
        Gameplay::LivesController* livesController = nullptr;
        Gameplay::WorldMono* worldMono = nullptr;
        // The HUD's; null without a HUD.
        PowerUpMessageDisplayAction* powerUpMessageDisplay = nullptr;
        // Only a full HUD canvas has one; null otherwise.
        HUDLevelLabelUI* hudLevelLabel = nullptr;
        Gameplay::MovableCameras* movableCameras = nullptr;
        ITimeController* timeController = nullptr;
        Gameplay::WorldProgressController* worldProgressController = nullptr;
        IAchievementsController* achievementsController = nullptr;
        Audio::AudioEffectsController* audioEffectsController = nullptr;
        Audio::IAudioController* audioController = nullptr;
        IRumbleController* rumbleController = nullptr;
    };

    // Every generic construction is registered here; the boss fights' types
    // are added as they come and refused until then.
    explicit EntityBehavioursFactory(Services services);
    ~EntityBehavioursFactory() override;
    EntityBehavioursFactory(const EntityBehavioursFactory&) = delete;
    EntityBehavioursFactory& operator=(const EntityBehavioursFactory&) = delete;

    // Builds the behaviours of `type`, attaches each to `entity` in the order
    // built and returns them in that order. A few types first take
    // behaviours off the entity (the states that replace every other one).
    // A type without construction throws
    // Base::ArgumentException("Unhandled behaviour type {0}") with the type's
    // name (its number outside the enumeration) and leaves the entity as it
    // was; no entity throws Base::ArgumentNullException.
    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                            const std::vector<std::any>& args) override;

    const Services& GetServices() const { return m_services; }

    // The factory has a construction for `type`.
    virtual bool Builds(EntityBehaviourType type) const { return FindConstruction(type) != nullptr; }

    // Builds a type's behaviours, in attachment order, from the entity and
    // the call's arguments; attaching is the factory's part.
    using Construction = std::function<Behaviours(const std::shared_ptr<GameEntity>& entity,
                                                  const std::vector<std::any>& args)>;

    // The construction table is filled through this, once per type; a later
    // call replaces the type's construction.
    void SetConstruction(EntityBehaviourType type, Construction construction);

    // Libraries above this one (the boss fights) add their constructions
    // through installers: every factory runs each installer, in the order
    // they were added, after the generic constructions. Adding one under a
    // name already added replaces it, so start-up may run more than once.
    using Installer = void (*)(EntityBehavioursFactory& factory);
    static void AddInstaller(const char* name, Installer installer);

private:
    // The game's constructions, one group of types per file, each with its
    // tuning written as constructor arguments.
    void AddBrickConstructions();
    void AddCollisionConstructions();
    void AddPlayerConstructions();
    void AddDropConstructions();
    // The level's entity controllers; a factory built without them cannot
    // build anything that reaches them.
    LevelEntitiesController& Entities() const;

    const Construction* FindConstruction(EntityBehaviourType type) const;
    // Step before building: the types that replace an entity's behaviours
    // take them off first.
    static void RemoveReplacedBehaviours(GameEntity& entity, EntityBehaviourType type);

    Services m_services;
    std::array<Construction, kEntityBehaviourTypeCount> m_constructions;
};

}  // namespace Vitrel::Gameplay::Levels
