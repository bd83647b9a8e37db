#pragma once
// The boss fights' behaviour constructions. The levels library builds every
// level's behaviour factory but cannot link the fights, so start-up hands
// the factory one installer per fight group.

namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

// Adds every fight group's installer to the behaviour factory; safe to call
// more than once.
void InstallBossConstructions();

}  // namespace Vitrel::Gameplay::Bosses
