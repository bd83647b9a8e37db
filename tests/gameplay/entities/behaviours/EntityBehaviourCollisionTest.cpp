#include <gtest/gtest.h>

#include "gameplay/entities/EntityTestWorld.h"
#include "gameplay/entities/behaviours/DestroyedListener.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace EntityTest {
namespace {

using Type = EntityBehaviourCollisionEventType;

// Records every typed call it gets.
template <typename TLeft, typename TRight>
class PairRecorder final : public EntityBehaviourCollision<TLeft, TRight> {
public:
    struct Call {
        std::shared_ptr<TLeft> left;
        std::shared_ptr<TRight> right;
        Vector3 position, normal;
        int step;
    };
    PairRecorder(std::shared_ptr<GameEntity> entity, const std::vector<Type>& types)
        : EntityBehaviourCollision<TLeft, TRight>(std::move(entity), types) {}
    std::vector<Call> calls;

protected:
    void OnCollision(const std::shared_ptr<TLeft>& left, const std::shared_ptr<TRight>& right, Vector3 position,
                     Vector3 normal, bool) override {
        calls.push_back({left, right, position, normal, Engine::Time::frameCount()});
    }
};

class CollisionBehaviours : public EntityWorld {
public:
    // A bat (Ball template) pushed right into a brick, with a ball and
    // another bat resting against its left side.
    CollisionBehaviours() {
        bat = Make<TestBat>("Ball", Vector3(0, 0, 0));
        brick = Make<TestBrick>("Brick", Vector3(3.9f, 0, 0), 4.0f);
        ball = Make<TestBall>("Ball", Vector3(-1.95f, 0, 0));
        otherBat = Make<TestBat>("Ball", Vector3(-3.9f, 0, 0));
    }
    void Push(int steps) {
        for (int i = 0; i < steps; ++i) {
            bat->Rigidbody2D()->SetVelocity({10, 0});
            ball->Rigidbody2D()->SetVelocity({10, 0});
            otherBat->Rigidbody2D()->SetVelocity({10, 0});
            Steps(1);
        }
    }
    std::shared_ptr<TestBat> bat;
    std::shared_ptr<TestBrick> brick;
    std::shared_ptr<TestBall> ball;
    std::shared_ptr<TestBat> otherBat;
};

TEST_F(CollisionBehaviours, APairBehaviourIsCalledForItsPairOnly) {
    auto rule = std::make_shared<PairRecorder<TestBat, TestBrick>>(bat, std::vector<Type>{Type::Enter});
    bat->AddBehaviour(rule);
    // The same rule on the ball: its owner is not a TestBat, so it never fires.
    auto onBall = std::make_shared<PairRecorder<TestBat, TestBrick>>(ball, std::vector<Type>{Type::Enter});
    ball->AddBehaviour(onBall);
    Push(4);
    ASSERT_EQ(rule->calls.size(), 1u);  // the ball behind the bat is ignored
    EXPECT_EQ(rule->calls[0].left, bat);
    EXPECT_EQ(rule->calls[0].right, brick);
    EXPECT_NEAR(rule->calls[0].position.x, 0.9f, 0.2f);
    EXPECT_LT(rule->calls[0].normal.x, -0.9f);  // from the brick toward the bat
    EXPECT_TRUE(onBall->calls.empty());
    // Interfaces match as well as classes.
    auto any = std::make_shared<PairRecorder<IRigidbody, IDamageable>>(bat, std::vector<Type>{Type::Stay});
    bat->AddBehaviour(any);
    Push(1);
    ASSERT_EQ(any->calls.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<IRigidbody>(brick).get(), dynamic_cast<IRigidbody*>(any->calls[0].right.get()));
}

TEST_F(CollisionBehaviours, StayThenEnterIsCalledOnTheFirstStepAndEveryLastingStep) {
    auto rule = std::make_shared<PairRecorder<TestBat, TestBrick>>(bat, std::vector<Type>{Type::Stay, Type::Enter});
    bat->AddBehaviour(rule);
    int firstTouch = -1;
    bat->Collided.Add([&](const CollisionInfo& c) {
        if (c.Right.get() == static_cast<IRigidbody*>(brick.get()) && firstTouch < 0) firstTouch = Engine::Time::frameCount();
    });
    Push(6);
    ASSERT_GE(firstTouch, 0);
    // One call per step from the first touch on.
    ASSERT_FALSE(rule->calls.empty());
    EXPECT_EQ(rule->calls.front().step, firstTouch);
    for (size_t i = 0; i < rule->calls.size(); ++i) EXPECT_EQ(rule->calls[i].step, firstTouch + static_cast<int>(i));
    EXPECT_EQ(rule->calls.back().step, Engine::Time::frameCount());

    // Removed mid-contact: no further calls, and a second Destroy raises
    // Destroyed no second time.
    int destroyedRaised = 0;
    rule->Destroyed.Add([&](EntityBehaviour*) { ++destroyedRaised; });
    const size_t before = rule->calls.size();
    bat->RemoveBehaviour(rule);
    Push(3);
    EXPECT_EQ(rule->calls.size(), before);
    rule->Destroy();
    EXPECT_EQ(destroyedRaised, 1);
    EXPECT_TRUE(rule->IsDestroyed());
}

TEST_F(CollisionBehaviours, AnUnknownEventTypeIsLoggedOnceAndTheOthersStillSubscribe) {
    auto rule = std::make_shared<PairRecorder<TestBat, TestBrick>>(
        bat, std::vector<Type>{static_cast<Type>(2), Type::Enter});
    bat->AddBehaviour(rule);
    EXPECT_EQ(CountLogged("Unknown Collision Event Type: 2"), 1) << log.Text();
    Push(3);
    EXPECT_EQ(rule->calls.size(), 1u);
}

// Acts after its entity dies: subscribes to Destroyed, keeps the
// subscription through its own Destroy, reacts only to an in-game death.
// Its own member delegates stop with its Destroy (a behaviour's lifetime
// ends there), so it listens as the bomb does, through ListenToDestroyed.
class DeathWatcher final : public EntityBehaviour {
public:
    explicit DeathWatcher(std::shared_ptr<GameEntity> entity) : EntityBehaviour(std::move(entity)) {}
    static std::shared_ptr<DeathWatcher> Create(std::shared_ptr<GameEntity> entity) {
        auto watcher = std::make_shared<DeathWatcher>(std::move(entity));
        watcher->m_onDestroyed = Vitrel::Gameplay::Behaviours::ListenToDestroyed(watcher, &DeathWatcher::OnEntityDestroyed);
        return watcher;
    }
    void OnEntityDestroyed(IDestroyable*, bool isIngame) {
        Vitrel::Gameplay::Behaviours::StopListening(gameEntity(), m_onDestroyed);
        behavioursLeftAtDeath = static_cast<int>(gameEntity().Behaviours().size());
        if (isIngame) ++reactions;
    }
    int reactions = 0;
    int behavioursLeftAtDeath = -1;

private:
    IDestroyable::DestroyHandler m_onDestroyed;
};

struct DeathCase {
    bool isIngame;
    int reactions;
};

class DestroyedSubscriber : public EntityWorld, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DestroyedSubscriber, ReactsInGameButNotOnCleanup) {
    auto e = Make("Ball", Vector3());
    auto factory = std::make_shared<FactoryDouble>();
    factory->builders[EntityBehaviourType::Bomb] = [](const std::shared_ptr<GameEntity>& entity,
                                                      const std::vector<std::any>&) {
        return EntityBehavioursFactory::Behaviours{DeathWatcher::Create(entity)};
    };
    e->SetBehavioursFactory(factory);
    auto made = e->BehavioursFactory()->AddBehaviour(e, EntityBehaviourType::Bomb, {});
    ASSERT_EQ(made.size(), 1u);
    auto watcher = std::static_pointer_cast<DeathWatcher>(made[0]);
    e->Destroy(GetParam().isIngame);
    EXPECT_TRUE(watcher->IsDestroyed());  // destroyed with the others first
    EXPECT_EQ(watcher->behavioursLeftAtDeath, 0);
    EXPECT_EQ(watcher->reactions, GetParam().reactions);
}

INSTANTIATE_TEST_SUITE_P(EntityBehaviour, DestroyedSubscriber,
                         ::testing::Values(DeathCase{true, 1}, DeathCase{false, 0}));

}  // namespace
}  // namespace EntityTest
