/*
 * Makes sprites from authored content and resolves sprite references while content is read. A path
 * under the placeholder folder leads to a shared cache of built-in shapes; other paths must
 * resolve to a SpriteAsset, which builds its sprite on first request and hands out the same one
 * afterwards.
 */
#include "engine/render/SpriteAsset.h"

#include <cmath>
#include <map>
#include <string>

#include "base/Format.h"
#include "engine/content/Resources.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

constexpr std::string_view kPlaceholderFolder = "Placeholder/";

std::string Where(const Asset& asset) {
    return asset.resourcePath().empty() ? std::string("Sprite") : "Content '" + asset.resourcePath() + "'";
}

}  // namespace

std::shared_ptr<Sprite> SpriteAsset::sprite() {
    // Without a texture nothing is cached, so a later call can still succeed once one is set.
    // After the sprite is made, changes to the asset's members no longer reach it.
    if (m_sprite || !texture) return m_sprite;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Both sides must be above 0 for the rect to count; one with only a width is treated as empty.
    Rect r = rect.width > 0.0f && rect.height > 0.0f ? rect : whole;
    // A rectangle outside the texture or a scale that is not positive would
    // draw garbage: they fall back to the whole texture and 100 pixels per unit.
    if (r.x < 0.0f || r.y < 0.0f || r.x + r.width > whole.width || r.y + r.height > whole.height) {
        Debug::LogError(Where(*this) + ": the rect lies outside the texture; the whole texture is used");
        r = whole;
    }
    float ppu = pixelsPerUnit;
    if (!std::isfinite(ppu) || ppu <= 0.0f) {
        Debug::LogError(Where(*this) + ": pixelsPerUnit must be above 0; 100 is used");
        ppu = 100.0f;
    }
    m_sprite = Sprite::Create(texture, r, pivot, ppu, border);
    m_sprite->SetName(name());
    return m_sprite;
}

std::shared_ptr<Sprite> SpriteAsset::Placeholder(std::string_view shape) {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> s_sprites;
    if (auto it = s_sprites.find(shape); it != s_sprites.end()) return it->second;
    auto texture = PlaceholderArt::Find(shape);
    // A failed lookup is not cached, so an unknown name is looked up again on each call.
    if (!texture) return nullptr;
    float size = static_cast<float>(PlaceholderArt::kSize);
    // A quarter of the side on each edge leaves the middle half to stretch: a size of 64 would
    // give corners of 16.
    float corner = shape == "RoundedRect" ? size / 4.0f : 0.0f;
    auto sprite = Sprite::Create(texture, Rect(0, 0, size, size), {0.5f, 0.5f}, size, {corner, corner, corner, corner});
    sprite->SetName(std::string(shape));
    s_sprites.emplace(std::string(shape), sprite);
    return sprite;
}

void ContentValue<std::shared_ptr<Sprite>>::Read(const ContentNode& node, std::shared_ptr<Sprite>& value,
                                                 ContentReader& reader) {
    if (node.IsNull()) {
        value.reset();
        return;
    }
    const ContentNode* ref = node.IsObject() ? node.Find("$ref") : nullptr;
    // Unlike null, a malformed reference leaves the previous value in place.
    if (!ref || !ref->IsString()) {
        reader.Error("a sprite is null or {\"$ref\": path}");
        return;
    }
    std::string_view path = ref->AsString();
    // "Placeholder/Circle" asks for the shape "Circle" and returns before the content lookup, so
    // an asset stored under this prefix is not reached from here.
    if (path.starts_with(kPlaceholderFolder)) {
        std::string_view shape = path.substr(kPlaceholderFolder.size());
        if (auto sprite = SpriteAsset::Placeholder(shape)) value = std::move(sprite);
        else reader.Error(Base::Format("there is no placeholder sprite '{0}' (Solid, Circle, RoundedRect, SoftGlow, Ring)", shape));
        return;
    }
    std::shared_ptr<Asset> asset = reader.ResolveReference(path);
    if (!asset) return;
    auto* definition = dynamic_cast<SpriteAsset*>(asset.get());
    if (!definition) {
        reader.Error(Base::Format("'{0}' is not a Sprite", path));
        return;
    }
    // Assigned before the check, so a definition without a texture clears the value as well as
    // reporting the error.
    value = definition->sprite();
    if (!value) reader.Error(Base::Format("sprite '{0}' has no texture", path));
}

}  // namespace Engine
