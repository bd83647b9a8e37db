#pragma once
// One copy of a material per image texture, shared by every rich text: the
// inline images of all texts drawn with one source material and one texture
// use the same material object. Cached materials live as long as the cache.
#include <map>
#include <memory>

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Corvane::UI {

class SharedMaterial {
public:
    static std::shared_ptr<Engine::Material> Get(const std::shared_ptr<Engine::Material>& source,
                                                 const std::shared_ptr<Engine::Texture>& texture);
    static void Clear();
    static int Count();

private:
    using TextureMap = std::map<std::shared_ptr<Engine::Texture>, std::shared_ptr<Engine::Material>>;
    static std::map<std::shared_ptr<Engine::Material>, TextureMap> s_materialCache;
};

}  // namespace Corvane::UI
