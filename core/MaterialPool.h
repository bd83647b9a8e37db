#pragma once
// Recycles materials per shader. Released materials keep whatever
// properties they had; the pool neither resets nor limits them. A material
// destroyed while idle in the pool is dropped when it comes up.
#include <memory>

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Corvane::Core {

class MaterialPool {
public:
    // An idle material of that shader, or a new one.
    static std::shared_ptr<Engine::Material> Get(const std::shared_ptr<Engine::Shader>& shader);
    static void Release(std::shared_ptr<Engine::Material> material);
    // Idle materials held for the shader (tests and diagnostics).
    static size_t IdleCount(const std::shared_ptr<Engine::Shader>& shader);
    static void Clear();
};

}  // namespace Corvane::Core
