/*
 * Builds a level's entities from its record by way of an entities factory. CreateFactories makes a
 * fresh pair of factories for each level; PreCreateLevelObjects needs that pair and may build some
 * brick types early, leaving them in the list of pre-created bricks. CreateLevelObjects reads that
 * list to skip those types, builds the rest and marks the creator as busy. Joints refer to bricks
 * by record id, so they are made after the bricks they link.
 */
#include "gameplay/levels/LevelCreator.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Random.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/Wall.h"
#include "shell/startup/IInputManager.h"
#include "shell/visuals/LinearSeeker.h"

namespace Vitrel::Gameplay {

namespace {

// Power-ups are paced by at least this many bricks.
constexpr int32_t kMinPowerupBricks = 10;
// The level file's id that stands for the wall in a revolute joint.
constexpr int32_t kWallInstanceId = 2;

// The first match wins if ids repeat. Null means that no brick in the given list has the id, which
// callers treat as a missing joint end.
std::shared_ptr<Brick> FindById(const std::vector<std::shared_ptr<Brick>>& bricks, int32_t id) {
    for (const auto& brick : bricks)
        if (brick->LevelBrickData().Id == id) return brick;
    return nullptr;
}

// An entity without a transform counts as being on layer 0.
int LayerOf(const GameEntity& entity) {
    Engine::Transform* transform = entity.TransformRef();
    return transform ? transform->gameObject()->layer() : 0;
}

// A link that keeps the two bodies as far apart as they stand now, in both
// directions; the record's anchors are not used.
void SpawnDistanceJoint(GameEntity& first, GameEntity& second, const LevelDistanceJointData& joint) {
    // Both ends need a body, otherwise no link is made. The joint component sits on the first
    // entity's object and points at the second's body.
    Engine::Rigidbody2D* firstBody = first.Rigidbody2D();
    Engine::Rigidbody2D* secondBody = second.Rigidbody2D();
    if (!firstBody || !secondBody) return;
    auto* link = firstBody->gameObject()->AddComponent<Engine::DistanceJoint2D>();
    // Automatic set-up is switched off so that the distance measured below is the one the joint
    // keeps.
    link->SetAutoConfigureDistance(false);
    link->SetAutoConfigureConnectedAnchor(false);
    link->SetMaxDistanceOnly(false);
    link->SetConnectedBody(secondBody);
    // Only x and y count: bodies at (1, 2, 0) and (4, 6, 5) are linked at distance 5, and their
    // difference in z is ignored.
    const Engine::Vector3 apart = firstBody->transform()->position() - secondBody->transform()->position();
    link->SetDistance(Engine::Vector2(apart.x, apart.y).magnitude());
    link->SetEnableCollision(joint.CollideConnected);
}

}  // namespace

// Only the resources are kept alive by the creator. The other services are plain pointers and must
// outlive it.
LevelCreator::LevelCreator(Mirel::Common::IUpdateProvider* updateProvider,
                           std::shared_ptr<GameplayResources> gameplayResources, IInputManager* gameplayInput,
                           ITimeController* timeController, IRumbleController* rumbleController)
    : _updateProvider(updateProvider),
      _gameplayResources(std::move(gameplayResources)),
      _gameplayInput(gameplayInput),
      _timeController(timeController),
      _rumbleController(rumbleController) {}

// The level controller must already have its entity controllers, because both factories take that
// pointer here. Without gameplay resources the factories get null entity resources.
void LevelCreator::CreateFactories(const LevelData& levelData, Gameplay::LevelController& levelController,
                                   Levels::EntityBehavioursFactory::Services services) {
    std::shared_ptr<GameEntitiesResources> entitiesResources =
        _gameplayResources ? _gameplayResources->GameEntitiesResources : nullptr;
    auto entitiesFactory = std::make_shared<Levels::EntitiesFactory>(
        levelController.GameMode(), levelController.LevelEntitiesController(), entitiesResources);

    // The last level's cooldown stops seeking with its level.
    if (m_entityBehavioursFactory && m_entityBehavioursFactory->GetServices().powerupCooldown)
        m_entityBehavioursFactory->GetServices().powerupCooldown->Destroy();

    services.entitiesController = levelController.LevelEntitiesController();
    services.entitiesResources = entitiesResources;
    services.updateProvider = _updateProvider;
    services.gameplayInput = _gameplayInput;
    services.levelController = &levelController;
    // A plain pointer back to the entities factory. The entities factory in turn shares ownership
    // of the behaviour factory, so the two don't keep each other alive.
    services.entitiesFactory = entitiesFactory.get();
    services.powerupCooldown = CreatepowerupCooldown(levelData);
    services.timeController = _timeController;
    services.rumbleController = _rumbleController;
    auto behavioursFactory = std::make_shared<Levels::EntityBehavioursFactory>(std::move(services));

    // Each factory needs the other, so the second half of the link is set once both exist. The
    // members are replaced after that, which keeps a half-joined pair from being visible.
    entitiesFactory->SetBehavioursFactory(behavioursFactory);
    m_entitiesFactory = std::move(entitiesFactory);
    m_entityBehavioursFactory = std::move(behavioursFactory);
}

std::shared_ptr<LinearSeeker> LevelCreator::CreatepowerupCooldown(const LevelData& levelData) {
    int32_t bricks = std::max(static_cast<int32_t>(levelData.Bricks.size()), kMinPowerupBricks);
    // The override comes after the floor of ten, so a level may ask for fewer: a level with 4
    // bricks is paced as 10, but an override of 5 stays 5.
    levelData.TryOverrideBricksNumber(bricks);
    // An override of 0 would make the rate infinite (and NaN on a zero step):
    // pace such a level as a one-brick level, a drop on every brick.
    bricks = std::max(bricks, 1);
    // Drawn in this order, so a seeded sequence gives the same level.
    const float rate = Base::Random::Range(0.0f, 3.0f);
    // Separate statements fix the order of the two draws; as arguments of one call they could be
    // evaluated either way round.
    const float current = Base::Random::Range(0.0f, 1.0f);
    // With 40 bricks and a rate of 1 the speed is (1 + 1) / 40 = 0.05 per second, so a start of
    // 0.5 reaches 0 after 10 seconds.
    return std::make_shared<LinearSeeker>(_updateProvider, current, 0.0f, (rate + 1.0f) / static_cast<float>(bricks));
}

// Selects by type over the whole record, skipping null entries. A type listed twice still selects
// each brick once. The selected pointers borrow from the level data and are used only during this
// call.
void LevelCreator::PreCreateLevelObjects(const LevelData& levelData, const std::vector<BrickType>& brickTypesToSpawn) {
    if (!m_entitiesFactory)
        throw Base::InvalidOperationException("Bricks can only be pre-created after the level's controllers");
    Engine::Debug::Log("Precreating");
    std::vector<const LevelBrickData*> selected;
    for (const auto& record : levelData.Bricks)
        if (record && std::find(brickTypesToSpawn.begin(), brickTypesToSpawn.end(), record->BrickType) !=
                          brickTypesToSpawn.end())
            selected.push_back(record.get());
    Engine::Debug::Log(Base::Format("To Spawn Count = {0}", static_cast<int>(selected.size())));

    // The list describes the latest call only.
    _prespawnedBricks.clear();
    std::vector<std::shared_ptr<Brick>> bricks;
    for (const LevelBrickData* record : selected) {
        std::shared_ptr<Brick> brick = m_entitiesFactory->CreateEntity<Brick>(*record);
        if (!brick) continue;
        // The layer is read straight after creation, before later code can change it;
        // CreateLevelObjects restores this value.
        _prespawnedBricks.emplace_back(brick, LayerOf(*brick));
        bricks.push_back(brick);
    }
    // A hinge is made here only if both its ends were built just above.
    for (const auto& joint : levelData.RevoluteJoints) {
        if (!joint) continue;
        std::shared_ptr<Brick> first = FindById(bricks, joint->Instance1Id);
        std::shared_ptr<Brick> second = FindById(bricks, joint->Instance2Id);
        if (first && second) m_entitiesFactory->SpawnHingeJoint(*first, *second, *joint, true);
    }
}

// Works through the factory it is given, not the one kept in the member. When a wave is added the
// wall stays null, so a hinge that names the wall is logged instead of made.
void LevelCreator::CreateLevelObjects(const LevelData& levelData, Gameplay::LevelController& levelController,
                                      Levels::EntitiesFactory& entitiesFactory, bool initialCreation) {
    const GameMode gameMode = levelController.GameMode();
    std::shared_ptr<Wall> wall;
    if (initialCreation) {
        entitiesFactory.CreateEntity(levelData.LevelPit.get());
        // A first build requires a wall record; a wave doesn't look at it.
        if (!levelData.LevelWall) throw Base::ArgumentOutOfRangeException("LevelWall");
        // Walls always stand upright, whatever the level file says.
        const LevelWallData& authored = *levelData.LevelWall;
        const LevelWallData upright(authored.WallType(), authored.Position(), Engine::Vector3(), authored.Scale());
        wall = entitiesFactory.CreateEntity<Wall>(upright);
    }

    // Holds only the bricks made by this call, so joints link bricks of the same build even if
    // another wave uses the same ids.
    std::vector<std::shared_ptr<Brick>> bricks;
    for (const auto& record : levelData.Bricks) {
        if (!record) continue;
        // The test goes by type, not by id: one pre-created brick makes the loop pass over each
        // record of its type, as PreCreateLevelObjects selected them all.
        const bool preCreated = std::any_of(_prespawnedBricks.begin(), _prespawnedBricks.end(), [&](const auto& pair) {
            return pair.first->Type() == record->BrickType;
        });
        if (preCreated) continue;
        if (std::shared_ptr<Brick> brick = entitiesFactory.CreateEntity<Brick>(*record)) bricks.push_back(brick);
    }
    // Endless bricks drift and tumble, whatever their template says.
    if (GameModeExtensions::IsEndlessOrTimeAttack(gameMode))
        for (const auto& brick : bricks)
            if (Engine::Rigidbody2D* body = brick->Rigidbody2D()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);

    for (const auto& record : levelData.Balls)
        if (record) entitiesFactory.CreateEntity(*record);

    // The distance is taken from where the bricks stand now, so this must run before they start to
    // move. A record with a missing end is skipped silently, unlike the hinges below.
    for (const auto& joint : levelData.DistanceJoints) {
        if (!joint) continue;
        std::shared_ptr<Brick> first = FindById(bricks, joint->Instance1Id);
        std::shared_ptr<Brick> second = FindById(bricks, joint->Instance2Id);
        if (first && second) SpawnDistanceJoint(*first, *second, *joint);
    }

    for (const auto& joint : levelData.RevoluteJoints) {
        if (!joint) continue;
        std::shared_ptr<Brick> first = FindById(bricks, joint->Instance1Id);
        std::shared_ptr<Brick> second = FindById(bricks, joint->Instance2Id);
        if (first && second) {
            entitiesFactory.SpawnHingeJoint(*first, *second, *joint, true);
        } else if (!first && second && joint->Instance1Id == kWallInstanceId && wall) {
            // Only the first end may be the wall, and a brick with id 2 would take precedence.
            // With no such brick, ids 2 and 7 hang brick 7 on the wall, while 7 and 2 fall through
            // to the log.
            entitiesFactory.SpawnHingeJoint(*wall, *second, *joint, true);
        } else {
            // A hinge between two pre-created bricks also ends here, because they are not in this
            // call's list, so the message doesn't prove that a hinge is missing.
            Engine::Debug::Log(Base::Format("No bricks for ids {0} or {1}", joint->Instance1Id, joint->Instance2Id));
        }
    }

    if (initialCreation) {
        // Single modes get one bat and the others two; a wave leaves the bats in play as they are.
        if (GameModeExtensions::IsSingle(gameMode)) {
            entitiesFactory.CreateEntity(levelData.LevelBat());
        } else {
            entitiesFactory.CreateEntity(levelData.LevelBatCoop0());
            entitiesFactory.CreateEntity(levelData.LevelBatCoop1());
        }
    }

    // Undoes whatever layer the early bricks were given since their creation, for each object and
    // its children. A brick without a transform is passed over.
    for (const auto& [brick, layer] : _prespawnedBricks)
        if (Engine::Transform* transform = brick->TransformRef()) SetLayerRecursively(transform, layer);
    // Set on each build, waves included; it takes Clear with a controller to raise it again.
    _isReadyToCreate = false;
}

// Takes its arguments in the opposite order to the GameEntity method it calls, and ignores a null
// transform.
void LevelCreator::SetLayerRecursively(Engine::Transform* transform, int layer) {
    if (!transform) return;
    GameEntity::SetLayerRecursively(layer, transform->gameObject());
}

}  // namespace Vitrel::Gameplay
