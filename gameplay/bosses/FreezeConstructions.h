#pragma once
// The Freeze and Steam fights' behaviour types, with their tuning.
namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

void InstallFreezeConstructions(Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
