#pragma once
// Undoes the bounce of the contact just reported: the entity takes back the
// velocity it had and moves on from where it was, as if the other body had
// not been there (heavy balls through the bricks they kill, double balls
// through bombs and dead bricks).
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

void PassThrough(GameEntity& entity);

}  // namespace Vitrel::Gameplay::Behaviours
