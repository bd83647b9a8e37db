#pragma once
// The bad bat fights' behaviour types, with their tuning: the enemy bat,
// the first fight's pit state, launches and targets, the player bat's rule
// against bad balls and the slow-motion blow-up that keeps the other
// behaviours.
namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

void InstallBadBatConstructions(Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
