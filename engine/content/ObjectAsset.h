#pragma once
// An engine object loaded by path (a texture, a clip) as the resource cache
// holds it. The cache keeps assets and engine objects are not assets, so a
// file loader wraps the object it makes in one; Resources::Load<T> with an
// engine object type answers the object itself.
#include <memory>
#include <type_traits>

#include "engine/content/Asset.h"
#include "engine/runtime/Object.h"

namespace Engine {

class ObjectAsset final : public Asset {
public:
    explicit ObjectAsset(std::shared_ptr<Object> object) : m_object(std::move(object)) {}
    const std::shared_ptr<Object>& object() const { return m_object; }
    std::shared_ptr<Object> engineObject() const override { return m_object; }

private:
    std::shared_ptr<Object> m_object;
};

// The asset as a T: the asset itself for asset types, the object it stands
// for (engineObject) for engine object types; null when it is not a T.
template <typename T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Asset>& asset) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return std::dynamic_pointer_cast<T>(asset);
    } else {
        static_assert(std::is_base_of_v<Object, T>, "resources are Engine::Asset or Engine::Object types");
        return asset ? std::dynamic_pointer_cast<T>(asset->engineObject()) : nullptr;
    }
}

}  // namespace Engine
