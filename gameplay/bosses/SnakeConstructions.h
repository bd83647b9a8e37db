#pragma once
// The snake fight's behaviour types, with its tuning.
namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

void InstallSnakeConstructions(Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
