#pragma once
// Shader property names map to small integer ids once per process, so code
// that sets a property every frame can keep the id ("_MainTex" -> 3).
// Thread-safe.
#include <string>
#include <string_view>

namespace Engine {

class ShaderProperty {
public:
    static int PropertyToID(std::string_view name);
    // The name an id stands for (empty for an unknown id).
    static std::string Name(int id);
};

}  // namespace Engine
