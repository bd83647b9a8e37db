#pragma once
// Surface properties shared by every collider (or body) that uses it:
// changing a material changes all of its users from the next physics step.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class PhysicsMaterial2D {
public:
    PhysicsMaterial2D() = default;
    explicit PhysicsMaterial2D(std::string name, float friction = 0.4f, float bounciness = 0.0f);

    static std::shared_ptr<PhysicsMaterial2D> Create(std::string name = {}, float friction = 0.4f,
                                                     float bounciness = 0.0f);

    const std::string& name() const { return m_name; }
    float friction() const { return m_friction; }
    void SetFriction(float friction);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

    // Bumped on every change; colliders compare it to pick changes up.
    uint32_t revision() const { return m_revision; }

    // Used by colliders that name no material: friction 0.4, bounciness 0.
    static const PhysicsMaterial2D& Default();

private:
    std::string m_name;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    uint32_t m_revision = 1;
};

}  // namespace Engine
