#pragma once
// Members that point at objects or components of the same template or
// scene: T* or Engine::Ref<T>, authored as {"$local": id} (or null), where
// id is the "$id" of an object, a transform or a component. After a template
// is instantiated, these members are re-pointed into the copy.
#include <type_traits>

#include "base/Format.h"
#include "engine/content/ContentValue.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"

namespace Engine {

namespace ContentDetail {
// The engine object a {"$local": id} names; null after an error (or for null).
Object* ReadLocal(const ContentNode& node, ContentReader& reader, bool& isNull);

}  // namespace ContentDetail

template <typename T>
struct ContentValue<T*> {
    static_assert(std::is_polymorphic_v<T>, "local references point at objects, components or their interfaces");
    static void Read(const ContentNode& node, T*& value, ContentReader& reader) {
        bool isNull = false;
        Object* object = ContentDetail::ReadLocal(node, reader, isNull);
        if (isNull) {
            value = nullptr;
            return;
        }
        if (!object) return;
        T* typed = dynamic_cast<T*>(object);
        if (!typed) {
            reader.Error(Base::Format("'{0}' is not a {1}", object->name(), ContentRegistry::TypeName(typeid(T))));
            return;
        }
        value = typed;
    }
    static void Remap(T*& value, const ContentRemap& remap) {
        if (RepointClone(value, remap)) ContentDetail::CountRemap();
    }
};

template <typename T>
struct ContentValue<Ref<T>> {
    static void Read(const ContentNode& node, Ref<T>& value, ContentReader& reader) {
        T* raw = value.get();
        ContentValue<T*>::Read(node, raw, reader);
        value = Ref<T>(raw);
    }
    static void Remap(Ref<T>& value, const ContentRemap& remap) {
        if (RepointClone(value, remap)) ContentDetail::CountRemap();
    }
};

}  // namespace Engine
