#pragma once
// Where play reports the events achievements are earned by: the services'
// achievements contract, with the event kinds entity code sends.
#include "gameplay/entities/AchievementEventArgs.h"
#include "shell/startup/IAchievementsController.h"

namespace Vitrel::Gameplay {

using Vitrel::IAchievementsController;

}  // namespace Vitrel::Gameplay
