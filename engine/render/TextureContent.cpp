// Textures named by content: placeholder shapes by name and PNG images
// under the content root, read through the resource cache, and the readers
// of texture members.
#include "engine/render/TextureContent.h"

#include <string_view>

#include "base/Format.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The slash belongs to the prefix: "Placeholder/Circle" loses 12 characters and leaves "Circle",
// while a plain "Placeholder" goes on to the resource cache like any other path.
constexpr std::string_view kPlaceholderFolder = "Placeholder/";

std::shared_ptr<Asset> LoadPng(std::string_view path, const std::string& bytes, std::string& error) {
    Image image = Image::DecodePNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
    // An empty image means the decode failed; the caller then has only what DecodePNG put into
    // `error`.
    if (image.empty()) return nullptr;
    auto texture = Texture2D::FromImage(std::move(image));
    // The texture is named after the last path segment: "UI/Icons/star" gives "star", and a path
    // without a slash is used whole.
    size_t slash = path.rfind('/');
    texture->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    return std::make_shared<ObjectAsset>(std::move(texture));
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

// Normalising comes first, so the placeholder test and the resource lookup both work on the same
// form of the path. On failure the result is null and `error`, when given, holds the reason.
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
    std::string problem;
    std::shared_ptr<Asset> asset = Resources::LoadReferenced(normal, problem);
    if (!asset) {
        SetError(error, problem);
        return nullptr;
    }
    // The cache can answer with an asset of another kind; the cast then yields null, which is
    // returned along with its own message.
    auto texture = AssetAs<Texture2D>(asset);
    if (!texture) SetError(error, "it is not an image");
    return texture;
}

void RegisterTextureFileLoader() { Resources::RegisterFileLoader(".png", LoadPng); }

void ContentValue<std::shared_ptr<Texture2D>>::Read(const ContentNode& node, std::shared_ptr<Texture2D>& value,
                                                    ContentReader& reader) {
    // The result can be dropped because a failure is already reported to the reader and leaves
    // `value` untouched.
    ReadTextureReference(node, value, reader);
}

void ContentValue<std::shared_ptr<Texture>>::Read(const ContentNode& node, std::shared_ptr<Texture>& value,
                                                  ContentReader& reader) {
    // A local is needed because a shared_ptr<Texture> cannot bind to the helper's
    // shared_ptr<Texture2D> reference. A null node succeeds with an empty local, so it clears
    // `value` too.
    std::shared_ptr<Texture2D> texture;
    if (ReadTextureReference(node, texture, reader)) value = std::move(texture);
}

}  // namespace Engine
