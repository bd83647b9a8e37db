/*
 * Builds an entity's behaviours from a table of constructions indexed by behaviour type. The
 * constructor fills that table from the four generic groups and then from the installers, which
 * sit in a process-wide list behind a mutex; an installer added later reaches only factories
 * constructed after it. AddBehaviour looks the type up, takes off what the type replaces, runs the
 * construction and attaches the results. The mutex covers the installer list, not a factory's own
 * table.
 */
#include "gameplay/levels/EntityBehavioursFactory.h"

#include <mutex>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticleSetLimits.h"

namespace Vitrel::Gameplay::Levels {

namespace {

struct NamedInstaller {
    std::string name;
    EntityBehavioursFactory::Installer installer;
};

// A function-local static is created on first use, so AddInstaller also works from another file's
// static initialisers, whatever order those run in.
std::mutex& InstallersMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<NamedInstaller>& Installers() {
    static std::vector<NamedInstaller> installers;
    return installers;
}

}  // namespace

void EntityBehavioursFactory::AddInstaller(const char* name, Installer installer) {
    if (!name || !installer) throw Base::ArgumentNullException(!name ? "name" : "installer");
    std::lock_guard lock(InstallersMutex());
    for (auto& entry : Installers()) {
        // Compares the text, since the entry holds a std::string. A replaced entry keeps its
        // place: adding A, B, then A again still runs A before B.
        if (entry.name == name) {
            entry.installer = installer;
            return;
        }
    }
    Installers().push_back({name, installer});
}

EntityBehavioursFactory::EntityBehavioursFactory(Services services) : m_services(std::move(services)) {
    AddBrickConstructions();
    AddCollisionConstructions();
    AddPlayerConstructions();
    AddDropConstructions();
    std::vector<NamedInstaller> installers;
    {
        std::lock_guard lock(InstallersMutex());
        // The list is copied under the lock and run after its release. An installer that itself
        // called AddInstaller would otherwise lock a non-recursive mutex twice.
        installers = Installers();
    }
    // Running last lets an installer override a generic construction, because SetConstruction
    // replaces what the slot held.
    for (const auto& entry : installers) entry.installer(*this);
}

LevelEntitiesController& EntityBehavioursFactory::Entities() const {
    if (!m_services.entitiesController)
        throw Base::InvalidOperationException("The behaviour factory has no entity controllers");
    return *m_services.entitiesController;
}

EntityBehavioursFactory::~EntityBehavioursFactory() = default;

void EntityBehavioursFactory::SetConstruction(EntityBehaviourType type, Construction construction) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kEntityBehaviourTypeCount)
        throw Base::ArgumentOutOfRangeException("type");
    m_constructions[static_cast<size_t>(index)] = std::move(construction);
}

const EntityBehavioursFactory::Construction* EntityBehavioursFactory::FindConstruction(EntityBehaviourType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kEntityBehaviourTypeCount) return nullptr;
    const Construction& construction = m_constructions[static_cast<size_t>(index)];
    // An empty slot counts as no construction. The pointer leads into this factory's table, so it
    // must not outlive the factory.
    return construction ? &construction : nullptr;
}

EntityBehavioursFactory::Behaviours EntityBehavioursFactory::AddBehaviour(const std::shared_ptr<GameEntity>& entity,
                                                                          EntityBehaviourType type,
                                                                          const std::vector<std::any>& args) {
    if (!entity) throw Base::ArgumentNullException("entity");
    // Looked up before anything is taken off, so a type that cannot be built
    // leaves the entity as it was.
    const Construction* construction = FindConstruction(type);
    if (!construction) throw Base::ArgumentException(Base::Format("Unhandled behaviour type {0}", ToString(type)));
    // Must come before the attaching loop, or RemoveAllBehaviours would take off the new
    // behaviours too.
    RemoveReplacedBehaviours(*entity, type);
    Behaviours made = (*construction)(entity, args);
    for (const auto& behaviour : made) entity->AddBehaviour(behaviour);
    return made;
}

void EntityBehavioursFactory::RemoveReplacedBehaviours(GameEntity& entity, EntityBehaviourType type) {
    switch (type) {
        case EntityBehaviourType::BlowupInSlowmo:
        case EntityBehaviourType::OctopusRun:
        case EntityBehaviourType::OctopusPrepareAttack:
        case EntityBehaviourType::OctopusAttack:
            entity.RemoveAllBehaviours();
            break;
        case EntityBehaviourType::OctopusShowAggression:
            // The head stops its own movement and its tentacle limits; the
            // rest (the attack timer) stays.
            entity.RemoveBehaviour<Vitrel::Gameplay::Behaviours::EntityBehaviourSnakeMove>();
            entity.RemoveBehaviour<Vitrel::Gameplay::Behaviours::EntityBehaviourTenticleSetLimits>();
            break;
        // Every other type is added beside what the entity already has.
        default:
            break;
    }
}

}  // namespace Vitrel::Gameplay::Levels
