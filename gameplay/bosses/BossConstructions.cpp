#include "gameplay/bosses/BossConstructions.h"

#include "gameplay/bosses/ElectricAvenueConstructions.h"
#include "gameplay/bosses/FlowerConstructions.h"
#include "gameplay/bosses/SnakeConstructions.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Bosses {

// One installer per fight group, each defined in that group's file.

void InstallBossConstructions() {
    Levels::EntityBehavioursFactory::AddInstaller("snake", &InstallSnakeConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("electric-avenue", &InstallElectricAvenueConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("flower", &InstallFlowerConstructions);
}

}  // namespace Vitrel::Gameplay::Bosses
