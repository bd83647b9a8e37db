#pragma once
// The table of component properties that clips may drive, beyond transforms
// and the floats a component registers itself. Each module registers the
// properties of its own types (the canvas its alphas, colours and rect
// fields; rendering its material values and camera lenses), so clips reach
// them without the animation module linking those modules.
//
//   AnimatedProperties::Register<CanvasGroup>("m_Alpha",
//       [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
//   // "material._Color.a", "material._Offset": the rest after the prefix
//   AnimatedProperties::RegisterPrefix<Renderer>("material.", get, set);
//
// An entry answers for components of its type and of every type derived
// from it. Registering the same property of the same type again replaces it.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/runtime/Component.h"

namespace Engine {

class AnimatedProperties {
public:
    using Getter = std::function<float(Component&, std::string_view rest)>;
    using Setter = std::function<void(Component&, std::string_view rest, float)>;

    // One property found for a component: reads and writes it.
    struct Binding {
        const Getter* get = nullptr;
        const Setter* set = nullptr;
        std::string_view rest;  // the name after a prefix (empty for exact names)
        explicit operator bool() const { return get && set; }
        float Get(Component& c) const { return (*get)(c, rest); }
        void Set(Component& c, float v) const { (*set)(c, rest, v); }
    };

    template <typename T>
    static void Register(std::string property, std::function<float(T&)> get, std::function<void(T&, float)> set) {
        Add(std::move(property), false, typeid(T), Accepts<T>(),
            [get = std::move(get)](Component& c, std::string_view) { return get(static_cast<T&>(c)); },
            [set = std::move(set)](Component& c, std::string_view, float v) { set(static_cast<T&>(c), v); });
    }
    // Properties named `prefix` + anything; the getter and setter get the rest.
    template <typename T>
    static void RegisterPrefix(std::string prefix, std::function<float(T&, std::string_view)> get,
                               std::function<void(T&, std::string_view, float)> set) {
        Add(std::move(prefix), true, typeid(T), Accepts<T>(),
            [get = std::move(get)](Component& c, std::string_view rest) { return get(static_cast<T&>(c), rest); },
            [set = std::move(set)](Component& c, std::string_view rest, float v) { set(static_cast<T&>(c), rest, v); });
    }

    // The entry for `property` on `component` (exact names before prefixes);
    // empty when none answers. `property` must outlive the binding.
    static Binding Find(Component& component, std::string_view property);

private:
    using Predicate = bool (*)(const Component&);
    template <typename T>
    static Predicate Accepts() {
        return [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    }
    static void Add(std::string property, bool prefix, std::type_index type, Predicate accepts, Getter get, Setter set);
};

}  // namespace Engine
