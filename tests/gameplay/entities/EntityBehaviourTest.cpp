// A behaviour destroyed during a frame hub tick is not called later in that
// tick: the hub walks its subscribers as they stood when the tick began, and
// the behaviour's lifetime, ended by its Destroy, tells the hub to skip it.
#include <functional>

#include "EntityTestWorld.h"

namespace EntityTest {
namespace {

// Ticked by the hub's frame channel from its construction to its Destroy.
class Ticker final : public EntityBehaviour {
public:
    Ticker(std::shared_ptr<GameEntity> entity, Vitrel::FrameEventsProvider* hub, int* calls,
           std::function<void()> onTick = {})
        : EntityBehaviour(std::move(entity)), m_hub(hub), m_calls(calls), m_onTick(std::move(onTick)) {
        m_hub->SubscribeUpdate(Base::Action(this, &Ticker::Tick));
    }
    void Destroy() override {
        m_hub->UnsubscribeUpdate(Base::Action(this, &Ticker::Tick));
        EntityBehaviour::Destroy();
    }

private:
    void Tick() {
        ++*m_calls;
        if (m_onTick) m_onTick();
    }
    Vitrel::FrameEventsProvider* m_hub;
    int* m_calls;
    std::function<void()> m_onTick;
};

// Whether the test keeps the second behaviour alive: freed, the old code
// called into freed memory (AddressSanitizer reports it); kept, it counted
// a call of a destroyed behaviour.
class FreedInTick : public EntityWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(FreedInTick, TheDestroyedBehaviourIsNotCalledLaterInTheTick) {
    const bool keep = GetParam();
    auto first = Make("Ball", Vector3());
    auto second = Make("Ball", Vector3(10, 0, 0));
    int firstCalls = 0, secondCalls = 0;
    // The first subscriber destroys the second's entity, which lets go of
    // its behaviours; the tick has the second behaviour still in its list.
    first->AddBehaviour(std::make_shared<Ticker>(first, hub, &firstCalls, [&] { second->Destroy(false); }));
    std::shared_ptr<Ticker> kept = std::make_shared<Ticker>(second, hub, &secondCalls);
    const std::weak_ptr<Ticker> watched = kept;
    second->AddBehaviour(kept);
    if (!keep) kept.reset();

    Steps(1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(watched.expired(), !keep);
    Steps(1);
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(EntityBehaviour, FreedInTick, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "Freed"; });

}  // namespace
}  // namespace EntityTest
