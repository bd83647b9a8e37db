#pragma once
// Turns the bytes of a resource file that is not JSON (an image, a sound, a
// font) into an asset. Modules register one per file extension with
// Resources::RegisterFileLoader; engine objects come back wrapped in an
// ObjectAsset. `path` is the resource path in normal form. On failure the
// loader answers null and says why in `error`; the resource layer logs it
// naming the file. Loaders run on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Asset;

using FileLoader =
    std::function<std::shared_ptr<Asset>(std::string_view path, const std::string& bytes, std::string& error)>;

}  // namespace Engine
