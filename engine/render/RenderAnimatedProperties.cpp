/*
 * Lets animation clips read and write material values and two camera settings by property name.
 * For materials, ColorChannel decides whether a name means one channel of a colour or a whole
 * float, and the getter and setter both rely on it, so they agree on what a name refers to.
 */
#include "engine/render/RenderAnimatedProperties.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/AnimatedProperties.h"

namespace Engine {
namespace {

// "_Color.a" names alpha of the colour "_Color"; anything else a float.
float* ColorChannel(Color& c, std::string_view property, std::string_view& name) {
    name = property;
    // At least one character must precede the dot, so ".a" counts as a plain name; the size test
    // also keeps size() - 2 from wrapping on shorter strings.
    if (property.size() < 3 || property[property.size() - 2] != '.') return nullptr;
    float* channel = nullptr;
    switch (property.back()) {
        case 'r': channel = &c.r; break;
        case 'g': channel = &c.g; break;
        case 'b': channel = &c.b; break;
        case 'a': channel = &c.a; break;
        // An unknown suffix leaves the name whole, so "_Tint.x" is looked up as a float called
        // "_Tint.x".
        default: return nullptr;
    }
    name = property.substr(0, property.size() - 2);
    return channel;
}

float GetMaterialValue(Renderer& r, std::string_view property) {
    // Reading goes to the shared material so that a renderer never animated
    // keeps sharing it until a value is actually written.
    auto material = r.sharedMaterial();
    if (!material) return 0.0f;
    Color c;
    std::string_view name;
    if (float* channel = ColorChannel(c, property, name)) {
        // The channel pointer was taken before the colour was loaded, but it points into c, which
        // is assigned in place, so it reads the loaded value.
        c = material->GetColor(name);
        return *channel;
    }
    return material->GetFloat(name);
}

void SetMaterialValue(Renderer& r, std::string_view property, float value) {
    // Without a shared material the write is dropped before material() is asked for a copy.
    if (!r.sharedMaterial()) return;
    auto material = r.material();
    Color c;
    std::string_view name;
    // This call only tests the name and splits it. The channel is set after the current colour has
    // been loaded into c, so that the other three channels keep their values.
    if (ColorChannel(c, property, name)) {
        c = material->GetColor(name);
        *ColorChannel(c, property, name) = value;
        material->SetColor(name, c);
        return;
    }
    material->SetFloat(name, value);
}

}  // namespace

void RegisterRenderAnimatedProperties() {
    AnimatedProperties::RegisterPrefix<Renderer>("material.", GetMaterialValue, SetMaterialValue);
    AnimatedProperties::Register<Camera>(
        "field of view", [](Camera& c) { return c.fieldOfView(); }, [](Camera& c, float v) { c.SetFieldOfView(v); });
    AnimatedProperties::Register<Camera>(
        "orthographic size", [](Camera& c) { return c.orthographicSize(); },
        [](Camera& c, float v) { c.SetOrthographicSize(v); });
}

}  // namespace Engine
