#pragma once
// The clock fight's behaviour types, with its tuning.
namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

void InstallClockConstructions(Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
