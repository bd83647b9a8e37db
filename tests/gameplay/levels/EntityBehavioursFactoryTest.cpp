// The level's behaviour factory: how a type's behaviours reach the entity
// (through a construction table the test registers), the types that clear
// the entity first, and the refusal of a type without construction, which
// must leave the entity as it was.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/levels/LevelBuildWorld.h"

namespace LevelBuildTest {
namespace {

// A behaviour that only carries a tag.
class Tagged final : public EntityBehaviour {
public:
    // The tag is how a test recognises which construction or call a behaviour came from.
    Tagged(std::shared_ptr<GameEntity> entity, int tag) : EntityBehaviour(std::move(entity)), tag(tag) {}
    // Several of these sit on one brick at once, as in 5, 1, 2, so the class has to allow more
    // than one of itself.
    bool IsMultipleAllowed() const override { return true; }
    int tag;
};

// The factory with constructions of the test's own.
class TableFactory final : public Levels::EntityBehavioursFactory {
public:
    // The services are left empty because the constructions registered by these tests use only the
    // entity and the arguments.
    TableFactory() : Levels::EntityBehavioursFactory(Services{}) {}
    using Levels::EntityBehavioursFactory::SetConstruction;
};

// Gives the tags in the order the entity holds its behaviours. One that is not a Tagged shows as
// -1 instead of being skipped, so an unexpected behaviour makes the comparison fail.
std::vector<int> Tags(const GameEntity& entity) {
    std::vector<int> tags;
    for (const auto& behaviour : entity.Behaviours()) {
        auto* tagged = dynamic_cast<const Tagged*>(behaviour.get());
        tags.push_back(tagged ? tagged->tag : -1);
    }
    return tags;
}

// Fixture with one stripped brick and two factories to try on it: table, with the constructions
// below, and the level's own, reached through creator.
class BehavioursFactoryWorld : public LevelBuildWorld {
public:
    BehavioursFactoryWorld() {
        UseLevel(GameMode::Classic, *SmallLevel());
        brick = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3(0, 10, 0)));
        if (!brick) ADD_FAILURE() << log.Text();
        // Only what each test puts on it.
        if (brick) brick->RemoveAllBehaviours();
        // Real type values are used, but what they build here is only tags; this one covers a type
        // that yields two behaviours.
        table.SetConstruction(EntityBehaviourType::SpawnerOfBubbles, [](const auto& e, const auto&) {
            return EntityBehavioursFactory::Behaviours{std::make_shared<Tagged>(e, 1), std::make_shared<Tagged>(e, 2)};
        });
        // Turns the float argument into the tag, so 37.0f comes back as tag 37 and shows that the
        // arguments arrived. Both at and any_cast throw when the argument is missing or of another
        // type.
        table.SetConstruction(EntityBehaviourType::ShardStorm, [](const auto& e, const std::vector<std::any>& args) {
            return EntityBehavioursFactory::Behaviours{
                std::make_shared<Tagged>(e, static_cast<int>(std::any_cast<float>(args.at(0))))};
        });
        // All five build tag 9; they differ in what the factory takes off the entity before
        // attaching it.
        for (EntityBehaviourType type : {EntityBehaviourType::BlowupInSlowmo, EntityBehaviourType::OctopusRun,
                                         EntityBehaviourType::OctopusPrepareAttack, EntityBehaviourType::OctopusAttack,
                                         EntityBehaviourType::OctopusShowAggression})
            table.SetConstruction(type, [](const auto& e, const auto&) {
                return EntityBehavioursFactory::Behaviours{std::make_shared<Tagged>(e, 9)};
            });
    }
    // Attaches directly to the brick, past the factory, so none of the factory's clearing takes
    // part.
    void Tag(int tag) { brick->AddBehaviour(std::make_shared<Tagged>(brick, tag)); }

    TableFactory table;
    std::shared_ptr<Brick> brick;
};

TEST_F(BehavioursFactoryWorld, ATypesBehavioursAreAttachedAfterTheEntitysOwnInTheOrderBuiltAndReturned) {
    Tag(5);
    auto made = table.AddBehaviour(brick, EntityBehaviourType::SpawnerOfBubbles, {});
    ASSERT_EQ(made.size(), 2u);
    // The static_cast holds because the construction registered for this type makes nothing but
    // Tagged.
    EXPECT_EQ(static_cast<Tagged*>(made[0].get())->tag, 1);
    EXPECT_EQ(static_cast<Tagged*>(made[1].get())->tag, 2);
    EXPECT_EQ(Tags(*brick), (std::vector<int>{5, 1, 2}));
    // Index 0 is the brick's own tag 5, so the first behaviour made sits at index 1, and it is the
    // same object that was returned.
    EXPECT_EQ(brick->Behaviours()[1], made[0]);
}

TEST_F(BehavioursFactoryWorld, TheCallsArgumentsReachTheConstruction) {
    auto made = table.AddBehaviour(brick, EntityBehaviourType::ShardStorm, {std::any(37.0f)});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(static_cast<Tagged*>(made[0].get())->tag, 37);
}

TEST_F(BehavioursFactoryWorld, TheStatesThatReplaceEverythingClearTheEntityFirst) {
    // OctopusShowAggression is left out because it removes less; it has the next test to itself.
    for (EntityBehaviourType type : {EntityBehaviourType::BlowupInSlowmo, EntityBehaviourType::OctopusRun,
                                     EntityBehaviourType::OctopusPrepareAttack, EntityBehaviourType::OctopusAttack}) {
        SCOPED_TRACE(ToString(type));
        // From the second type on, the brick still carries the 9 of the round before, so the
        // clearing has to remove 9, 5 and 6 to leave a single 9.
        Tag(5);
        Tag(6);
        table.AddBehaviour(brick, type, {});
        EXPECT_EQ(Tags(*brick), (std::vector<int>{9}));
    }
}

TEST_F(BehavioursFactoryWorld, ShowingAggressionStopsOnlyTheHeadsMovement) {
    Tag(5);
    // The real movement class is needed, as the factory has to tell it from the Tagged beside it.
    brick->AddBehaviour(std::make_shared<Vitrel::Gameplay::Behaviours::EntityBehaviourSnakeMove>(
        brick, Vector3(0, 30, 0), hub, Vector3(2000, 3000, 0), 3500000.0f, nullptr, std::nullopt));
    ASSERT_EQ(brick->Behaviours().size(), 2u);
    table.AddBehaviour(brick, EntityBehaviourType::OctopusShowAggression, {});
    // Tag 5 survives and 9 follows it. A movement still attached would show up as -1 between them.
    EXPECT_EQ(Tags(*brick), (std::vector<int>{5, 9}));
}

struct UnhandledCase {
    EntityBehaviourType type;
    std::string message;
};

TEST_F(BehavioursFactoryWorld, ATypeWithoutConstructionIsRefusedByNameAndTakesNothingOff) {
    // The last two values have no name, so the message falls back to the number.
    const std::vector<UnhandledCase> cases = {
        {EntityBehaviourType::ContinuousCameraShake, "Unhandled behaviour type ContinuousCameraShake"},
        {EntityBehaviourType::AlienBeamWeapon, "Unhandled behaviour type AlienBeamWeapon"},
        // Would clear the entity first if it could be built.
        {EntityBehaviourType::OctopusRun, "Unhandled behaviour type OctopusRun"},
        {EntityBehaviourType::OctopusShowAggression, "Unhandled behaviour type OctopusShowAggression"},
        {static_cast<EntityBehaviourType>(152), "Unhandled behaviour type 152"},
        {static_cast<EntityBehaviourType>(-1), "Unhandled behaviour type -1"},
    };
    Tag(5);
    // The level's factory and not table, since table does have constructions for the octopus types
    // listed here.
    Levels::EntityBehavioursFactory& level = *creator->EntityBehavioursFactory();
    for (const UnhandledCase& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            level.AddBehaviour(brick, c.type, {});
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // If the clearing came before the search for a construction, OctopusRun would leave the
        // brick empty here instead of with its tag 5.
        EXPECT_EQ(Tags(*brick), (std::vector<int>{5}));
    }
}

// Installers are process-wide: these build only while their test runs.
bool installersLive = false;
// Looks at the switch each time it runs, which is whenever a factory is constructed, so it adds
// nothing to the factories of other tests.
void InstallTagSeven(Levels::EntityBehavioursFactory& factory) {
    if (!installersLive) return;
    factory.SetConstruction(EntityBehaviourType::AlienBeamWeapon, [](const auto& e, const auto&) {
        return EntityBehavioursFactory::Behaviours{std::make_shared<Tagged>(e, 7)};
    });
}
// Registers the same type as the installer above with another tag, so the tag on the brick tells
// which of them a factory ran.
void InstallTagEight(Levels::EntityBehavioursFactory& factory) {
    if (!installersLive) return;
    factory.SetConstruction(EntityBehaviourType::AlienBeamWeapon, [](const auto& e, const auto&) {
        return EntityBehavioursFactory::Behaviours{std::make_shared<Tagged>(e, 8)};
    });
}

TEST_F(BehavioursFactoryWorld, EveryNewFactoryRunsTheInstallersAndAReAddedNameReplacesItsInstaller) {
    installersLive = true;
    Levels::EntityBehavioursFactory::AddInstaller("test.tag", InstallTagSeven);
    // Constructed after AddInstaller, because installers take effect while a factory is being
    // constructed.
    TableFactory first;
    EXPECT_TRUE(first.Builds(EntityBehaviourType::AlienBeamWeapon));
    first.AddBehaviour(brick, EntityBehaviourType::AlienBeamWeapon, {});
    // The same name as before, so this one takes the other's place. The first factory has already
    // been set up and is not touched.
    Levels::EntityBehavioursFactory::AddInstaller("test.tag", InstallTagEight);
    TableFactory second;
    second.AddBehaviour(brick, EntityBehaviourType::AlienBeamWeapon, {});
    // This type does not clear the entity, so the tag from each factory remains.
    EXPECT_EQ(Tags(*brick), (std::vector<int>{7, 8}));
    // The name stays registered for the rest of the process; turning the switch off is what makes
    // its installer do nothing from here on.
    installersLive = false;
    EXPECT_FALSE(TableFactory().Builds(EntityBehaviourType::AlienBeamWeapon));
    EXPECT_THROW(Levels::EntityBehavioursFactory::AddInstaller("test.none", nullptr), Base::ArgumentNullException);
}

TEST_F(BehavioursFactoryWorld, ThereIsNothingToAttachToWithoutAnEntity) {
    // The type has a construction in table, so the missing entity is the only reason left for the
    // refusal.
    EXPECT_THROW(table.AddBehaviour(nullptr, EntityBehaviourType::SpawnerOfBubbles, {}), Base::ArgumentNullException);
}

}  // namespace
}  // namespace LevelBuildTest
