// Textures named by content: placeholder shapes by name and PNG images
// under the content root, and the readers of texture members.
#include <map>
#include <string_view>

#include "base/Format.h"
#include "engine/content/ContentPaths.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kPlaceholderFolder = "Placeholder/";

// Images already loaded, by file: one texture per image while held.
std::map<std::string, std::weak_ptr<Texture2D>, std::less<>>& LoadedImages() {
    static std::map<std::string, std::weak_ptr<Texture2D>, std::less<>> s_images;
    return s_images;
}

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Reads {"$ref": path} or null; false after an error (already reported).
bool ReadTextureReference(const ContentNode& node, std::shared_ptr<Texture2D>& value, ContentReader& reader) {
    if (node.IsNull()) {
        value.reset();
        return true;
    }
    const ContentNode* ref = node.IsObject() ? node.Find("$ref") : nullptr;
    if (!ref || !ref->IsString()) {
        reader.Error("a texture is null or {\"$ref\": path}");
        return false;
    }
    std::string problem;
    auto texture = Texture2D::LoadFromContent(ref->AsString(), &problem);
    if (!texture) {
        reader.Error(Base::Format("texture '{0}' does not resolve: {1}", ref->AsString(), problem));
        return false;
    }
    value = std::move(texture);
    return true;
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::LoadFromContent(std::string_view path, std::string* error) {
    std::string normal, reason;
    if (!ContentPaths::Normalise(path, normal, reason)) {
        SetError(error, "the path is refused: " + reason);
        return nullptr;
    }
    if (std::string_view(normal).starts_with(kPlaceholderFolder)) {
        std::string_view shape = std::string_view(normal).substr(kPlaceholderFolder.size());
        if (auto texture = PlaceholderArt::Find(shape)) return texture;
        SetError(error, Base::Format("there is no placeholder '{0}' (Solid, Circle, RoundedRect, SoftGlow, Ring)", shape));
        return nullptr;
    }
    std::filesystem::path file = ContentPaths::Root() / "Resources" / (normal + ".png");
    auto& loaded = LoadedImages();
    if (auto it = loaded.find(file.string()); it != loaded.end()) {
        if (auto texture = it->second.lock()) return texture;
    }
    std::string problem;
    auto texture = LoadFromFile(file.string(), &problem);
    if (!texture) {
        SetError(error, problem.empty() ? "no image " + file.string() : problem);
        return nullptr;
    }
    loaded[file.string()] = texture;
    return texture;
}

void ContentValue<std::shared_ptr<Texture2D>>::Read(const ContentNode& node, std::shared_ptr<Texture2D>& value,
                                                    ContentReader& reader) {
    ReadTextureReference(node, value, reader);
}

void ContentValue<std::shared_ptr<Texture>>::Read(const ContentNode& node, std::shared_ptr<Texture>& value,
                                                  ContentReader& reader) {
    std::shared_ptr<Texture2D> texture;
    if (ReadTextureReference(node, texture, reader)) value = std::move(texture);
}

}  // namespace Engine
