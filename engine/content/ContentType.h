#pragma once
// Registering an authored type: one block per type, once at start-up, in the
// registration function of the type's library.
//
//   Engine::ContentType<ProjectConfig>("ProjectConfig")
//       .Base<Engine::DataAsset>()                 // optional: fields of a registered base
//       .Field("m_appName", &ProjectConfig::m_appName)
//       .Field("Configs", &ProjectConfig::Configs);
//
//   Engine::ContentEnum<LogLevel>("LogLevel", {{"None", LogLevel::None}, {"Info", LogLevel::Info}});
//
// The name is what content files put in "$type"; field names are the
// members' authored names. A member's C++ type decides how its value is read
// (ContentValue.h): scalars, enums by name or number, lists, dictionaries as
// parallel key and value lists, references {"$ref": path}, inline objects with
// their own "$type", and any registered type by value (vectors, colours,
// small records). A setter can stand in for a member:
//       .Property("m_color", &Light::color, &Light::SetColor)
// Private members are reachable when the block sits in a static member
// function of the class. Registering a name again replaces the earlier entry.
//
// Components (types derived from Engine::Component) are registered the same
// way and appear in the "components" list of template and scene objects;
// members pointing inside the template are T* or Engine::Ref<T> (ContentLocal.h).
// Every behaviour also reads "enabled" (false: authored disabled). A
// transform type registered here can be the transform content objects are
// created with (ContentTree.h).
//
// A hook run once all members of an object have been read, for values that
// are clamped or derived from others:
//       .AfterRead([](Slider& s, Engine::ContentReader& r) { s.Clamp(); })
//
// Types held through std::shared_ptr of a base (polymorphic members, data
// assets) derive from Engine::ContentObject (Asset.h); data assets loaded by
// path derive from Engine::DataAsset.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/Asset.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ContentLocal.h"
#include "engine/content/ContentValue.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

template <typename T>
class ContentType {
public:
    explicit ContentType(std::string_view name) : m_info(ContentRegistry::Add(name, typeid(T))) {
        if constexpr (std::is_base_of_v<Component, T>) {
            m_info.isComponent = true;
            m_info.componentToObject = [](void* p) -> void* { return static_cast<Object*>(static_cast<T*>(p)); };
            m_info.componentFromObject = [](void* p) -> void* { return dynamic_cast<T*>(static_cast<Object*>(p)); };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                          !std::is_base_of_v<Transform, T>) {
                m_info.addComponent = [](void* gameObject) -> void* {
                    Component* c = static_cast<GameObject*>(gameObject)->AddComponent(std::make_unique<T>(),
                                                                                      ComponentType::Of<T>());
                    return c ? static_cast<T*>(c) : nullptr;
                };
            }
        } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            m_info.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
        if constexpr (std::is_base_of_v<ContentObject, T>) {
            m_info.toObject = [](const std::shared_ptr<void>& p) {
                return std::static_pointer_cast<ContentObject>(std::static_pointer_cast<T>(p));
            };
        }
        if constexpr (std::is_base_of_v<Transform, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            m_info.createObject = [](std::string name, Transform* parent, Scene* scene,
                                     std::unique_ptr<GameObject>* owned) -> GameObject* {
                if (owned) {
                    *owned = GameObject::CreateTemplateWith<T>(std::move(name));
                    return owned->get();
                }
                if (scene) return GameObject::CreateWith<T>(std::move(name), *scene);
                return GameObject::CreateWith<T>(std::move(name), parent);
            };
        }
        if constexpr (std::is_base_of_v<Behaviour, T>) Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    }

    // Fields of the registered type B are read before T's own.
    template <typename B>
    ContentType& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
        m_info.baseType = typeid(B);
        m_info.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    template <typename M, typename C>
    ContentType& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to the type or a base of it");
        ContentField f;
        f.name = std::string(name);
        f.read = [member](void* o, const ContentNode& n, ContentReader& r) {
            ContentValue<M>::Read(n, static_cast<C*>(static_cast<T*>(o))->*member, r);
        };
        if constexpr (RemappableContent<M>) {
            f.remap = [member](void* o, const ContentRemap& m) {
                ContentValue<M>::Remap(static_cast<C*>(static_cast<T*>(o))->*member, m);
            };
            m_info.remaps = true;
        }
        m_info.fields.push_back(std::move(f));
        return *this;
    }

    // A value read through a getter and written through a setter.
    template <typename G, typename S>
    ContentType& Property(std::string_view name, G getter, S setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        ContentField f;
        f.name = std::string(name);
        f.read = [getter, setter](void* o, const ContentNode& n, ContentReader& r) {
            T& object = *static_cast<T*>(o);
            V value = std::invoke(getter, std::as_const(object));
            int before = r.errorCount();
            ContentValue<V>::Read(n, value, r);
            if (r.errorCount() == before) std::invoke(setter, object, std::move(value));
        };
        if constexpr (RemappableContent<V>) {
            // The setter runs only when a reference actually moved into the copy.
            f.remap = [getter, setter](void* o, const ContentRemap& m) {
                T& object = *static_cast<T*>(o);
                if constexpr (requires { ContentValue<V>::HoldsLocals(); }) {
                    if (!ContentValue<V>::HoldsLocals()) return;
                }
                V value = std::invoke(getter, std::as_const(object));
                const int before = ContentDetail::RemapCount();
                ContentValue<V>::Remap(value, m);
                if (ContentDetail::RemapCount() != before) std::invoke(setter, object, std::move(value));
            };
            m_info.remaps = true;
        }
        m_info.fields.push_back(std::move(f));
        return *this;
    }

    ContentType& AfterRead(std::function<void(T&, ContentReader&)> hook) {
        m_info.afterRead = [hook = std::move(hook)](void* o, ContentReader& r) { hook(*static_cast<T*>(o), r); };
        return *this;
    }

    ContentTypeInfo& info() { return m_info; }

private:
    ContentTypeInfo& m_info;
};

// Registers the authored names of an enum's values (a number is always
// accepted too).
template <typename E>
void ContentEnum(std::string_view name, std::initializer_list<std::pair<const char*, E>> values) {
    static_assert(std::is_enum_v<E>);
    ContentRegistry::EnumNames names;
    for (const auto& [n, v] : values) names.emplace_back(n, static_cast<int64_t>(v));
    ContentRegistry::AddEnum(typeid(E), name, std::move(names));
}

}  // namespace Engine
