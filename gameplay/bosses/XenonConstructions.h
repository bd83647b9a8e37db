#pragma once
// The Xenon mothership fight's behaviour types, with its tuning.
namespace Vitrel::Gameplay::Levels {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Bosses {

void InstallXenonConstructions(Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
