#pragma once
// Keeps the two co-op bats one in front of the other and swaps them. Each
// bat holds one; the pair always has one bat Forward and one Back once the
// bat's arrival has called Init.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Bat;
class BatsController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShuffle final : public EntityBehaviour, public IBatShuffle {
public:
    enum class BatShuffleState { Forward = 0, Back = 1 };

    EntityBehaviourBatShuffle(std::shared_ptr<Bat> bat, BatsController* batsController);

    // Finds the other bat and puts player 0's bat in front, the other behind,
    // without animation time.
    void Init() override;
    void GoForward(bool immediately);
    void GoBack(bool immediately);
    // The rear bat comes forward and the front one goes back, animated.
    void SwapBats();
    BatShuffleState CurrentState() const { return m_currentState; }

private:
    Bat& bat() const;

    BatsController* _batsController;
    // The other bat's shuffle; held weakly, as the two see each other.
    std::weak_ptr<EntityBehaviourBatShuffle> _secondBatShuffle;
    BatShuffleState m_currentState = BatShuffleState::Back;
};

}  // namespace Vitrel::Gameplay::Behaviours
