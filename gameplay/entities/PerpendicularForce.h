#pragma once
// Steering a push so it never brakes a moving body: a force that opposes the
// motion is turned to the side of the motion it leans to, keeping its size.
// The vortex and gust and the balls' own gravity use it.
#include "engine/runtime/Vector3.h"

namespace Vitrel::Gameplay {

class IRigidbody;

// The force unchanged when it does not oppose the body's motion (or the body
// is at rest); otherwise a force of the same size at right angles to it.
Engine::Vector3 CalculatePerpendicularForce(const IRigidbody& body, Engine::Vector3 force);

}  // namespace Vitrel::Gameplay
