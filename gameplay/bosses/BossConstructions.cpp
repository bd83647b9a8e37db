/*
 * Registers eight fight groups with the level's behaviour factory class, pairing a text key with
 * the address of each group's install function. No installer runs here and no factory instance is
 * needed, so this can happen before a level exists.
 */
#include "gameplay/bosses/BossConstructions.h"

#include "gameplay/bosses/ClockConstructions.h"
#include "gameplay/bosses/BadBatConstructions.h"
#include "gameplay/bosses/ElectricAvenueConstructions.h"
#include "gameplay/bosses/FreezeConstructions.h"
#include "gameplay/bosses/OctopusConstructions.h"
#include "gameplay/bosses/FlowerConstructions.h"
#include "gameplay/bosses/SnakeConstructions.h"
#include "gameplay/bosses/XenonConstructions.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Bosses {

// One installer per fight group, each defined in that group's file.

void InstallBossConstructions() {
    // A new fight group needs its header included above and a line here; without that line nothing
    // in this function makes its behaviours known to the factory.
    Levels::EntityBehavioursFactory::AddInstaller("snake", &InstallSnakeConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("electric-avenue", &InstallElectricAvenueConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("clock", &InstallClockConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("xenon", &InstallXenonConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("freeze-steam", &InstallFreezeConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("bad-bat", &InstallBadBatConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("octopus", &InstallOctopusConstructions);
    Levels::EntityBehavioursFactory::AddInstaller("flower", &InstallFlowerConstructions);
}

}  // namespace Vitrel::Gameplay::Bosses
