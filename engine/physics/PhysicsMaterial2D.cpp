/*
 * Stores friction and bounciness for sharing between colliders, checks both on every write and
 * counts changes in a revision number.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include <cmath>

#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
// Negative or non-finite values would poison the solver; they clamp to 0.
float Sanitise(float v, const char* what) {
    // NaN and infinity fail the first test. A rejected value does not keep the old setting:
    // passing -0.5 logs an error and stores 0.
    if (std::isfinite(v) && v >= 0.0f) return v;
    Debug::LogError(std::string("PhysicsMaterial2D: ") + what + " must be a finite value of at least 0");
    return 0.0f;
}
}  // namespace

PhysicsMaterial2D::PhysicsMaterial2D(std::string name, float friction, float bounciness)
    : m_name(std::move(name)), m_friction(Sanitise(friction, "friction")), m_bounciness(Sanitise(bounciness, "bounciness")) {}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Create(std::string name, float friction, float bounciness) {
    return std::make_shared<PhysicsMaterial2D>(std::move(name), friction, bounciness);
}

void PhysicsMaterial2D::SetFriction(float friction) {
    m_friction = Sanitise(friction, "friction");
    // Raised even when the value is the same or was replaced by 0.
    ++m_revision;
}

void PhysicsMaterial2D::SetBounciness(float bounciness) {
    m_bounciness = Sanitise(bounciness, "bounciness");
    ++m_revision;
}

const PhysicsMaterial2D& PhysicsMaterial2D::Default() {
    // One constant instance serves all callers, so its values and revision stay fixed.
    static const PhysicsMaterial2D s_default("Default", 0.4f, 0.0f);
    return s_default;
}

}  // namespace Engine
