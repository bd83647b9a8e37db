#pragma once
// The Electric Avenue fight's behaviour types, with its tuning.
namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

void InstallElectricAvenueConstructions(Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
