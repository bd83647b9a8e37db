/*
 * Logs the requested angle, then passes it unchanged to the 2D physics engine, keeping no record
 * of the earlier value.
 */
#include "gameplay/bosses/BossPhysics.h"

#include "base/Format.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Gameplay::Bosses {

void WriteMaxAngularCorrection(float degrees) {
    Engine::Debug::Log(Base::Format("Max angular correction set to {0}", degrees));
    Engine::Physics2D::SetMaxAngularCorrection(degrees);
}

}  // namespace Vitrel::Gameplay::Bosses
