/*
 * Keeps idle materials in one stack per shader, so that Get can reuse the last one released before
 * it creates a new one. A reused material comes back as it was released; no properties are reset
 * here. There is no lock, so callers must not use the pool from two threads at once.
 */
#include "core/MaterialPool.h"

#include <map>
#include <vector>

#include "engine/render/Material.h"

namespace Corvane::Core {
namespace {
using Stack = std::vector<std::shared_ptr<Engine::Material>>;

std::map<const Engine::Shader*, Stack>& Pool() {
    static std::map<const Engine::Shader*, Stack> s_materialPoolDictionary;
    return s_materialPoolDictionary;
}
}  // namespace

std::shared_ptr<Engine::Material> MaterialPool::Get(const std::shared_ptr<Engine::Shader>& shader) {
    auto it = Pool().find(shader.get());
    if (it != Pool().end()) {
        Stack& stack = it->second;
        while (!stack.empty()) {
            std::shared_ptr<Engine::Material> material = std::move(stack.back());
            stack.pop_back();
            // A material destroyed while idle is dropped and the next one is tried.
            if (material && !material->IsDestroyed()) return material;
        }
    }
    return Engine::Material::Create(shader);
}

void MaterialPool::Release(std::shared_ptr<Engine::Material> material) {
    if (!material) return;
    // The key is read before material is moved from.
    const Engine::Shader* key = material->shader().get();
    Pool()[key].push_back(std::move(material));
}

// Destroyed materials are counted too, until Get discards them.
size_t MaterialPool::IdleCount(const std::shared_ptr<Engine::Shader>& shader) {
    auto it = Pool().find(shader.get());
    return it == Pool().end() ? 0 : it->second.size();
}

void MaterialPool::Clear() { Pool().clear(); }

}  // namespace Corvane::Core
