/*
 * Caches material copies by source and then by texture, creating each on first request and handing
 * out the same object until Clear.
 */
#include "ui/framework/text/SharedMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Corvane::UI {

// Keys compare by pointer and share ownership, so cached sources and textures stay alive until
// Clear.
std::map<std::shared_ptr<Engine::Material>, SharedMaterial::TextureMap> SharedMaterial::s_materialCache;

std::shared_ptr<Engine::Material> SharedMaterial::Get(const std::shared_ptr<Engine::Material>& source,
                                                      const std::shared_ptr<Engine::Texture>& texture) {
    if (!source) return nullptr;
    auto& byTexture = s_materialCache[source];
    auto it = byTexture.find(texture);
    if (it != byTexture.end()) return it->second;
    auto copy = std::make_shared<Engine::Material>(*source);
    // Set on the copy, so the source keeps its own texture.
    copy->SetMainTexture(texture);
    byTexture.emplace(texture, copy);
    return copy;
}

void SharedMaterial::Clear() { s_materialCache.clear(); }

int SharedMaterial::Count() {
    int n = 0;
    for (const auto& [source, byTexture] : s_materialCache) n += static_cast<int>(byTexture.size());
    return n;
}

}  // namespace Corvane::UI
