/*
 * Tracks whether its bat stands in front or behind and plays the animation for each change. Init
 * links to the partner's shuffle and sets the starting places by player index; SwapBats then
 * drives both bats from one call.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatShuffle.h"

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBatShuffle::EntityBehaviourBatShuffle(std::shared_ptr<Bat> bat, BatsController* batsController)
    : EntityBehaviour(std::move(bat)), _batsController(batsController) {}

Bat& EntityBehaviourBatShuffle::bat() const { return static_cast<Bat&>(gameEntity()); }

void EntityBehaviourBatShuffle::Init() {
    _secondBatShuffle.reset();
    if (_batsController)
        for (const auto& other : _batsController->SpawnedReadonly()) {
            // The first bat that is not this one is taken as the partner. If none is found,
            // SwapBats moves this bat alone.
            if (other.get() == &gameEntity()) continue;
            _secondBatShuffle = other->GetBehaviour<EntityBehaviourBatShuffle>();
            break;
        }
    if (bat().PlayerIndex() != 0)
        GoBack(true);
    else
        GoForward(true);
}

void EntityBehaviourBatShuffle::GoForward(bool immediately) {
    if (m_currentState == BatShuffleState::Forward) return;
    bat().PlayAnimShuffleForward(immediately);
    m_currentState = BatShuffleState::Forward;
}

void EntityBehaviourBatShuffle::GoBack(bool immediately) {
    if (m_currentState == BatShuffleState::Back) return;
    bat().PlayAnimShuffleBack(immediately);
    m_currentState = BatShuffleState::Back;
}

// Call it on one bat of the pair only. With A Back and B Forward, a call on A gives A Forward and
// B Back; a second call on B would undo that.
void EntityBehaviourBatShuffle::SwapBats() {
    const auto second = _secondBatShuffle.lock();
    if (m_currentState == BatShuffleState::Back) {
        GoForward(false);
        if (second) second->GoBack(false);
    } else {
        GoBack(false);
        if (second) second->GoForward(false);
    }
}

}  // namespace Vitrel::Gameplay::Behaviours
