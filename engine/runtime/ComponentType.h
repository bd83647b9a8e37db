#pragma once
// What the engine knows about a component class: its name, its execution
// order, and which per-frame hooks it overrides. Only components whose class
// overrides a hook are put on that hook's call list, so thousands of idle
// components cost nothing per frame.
//
// A class declares its execution order with
//     static constexpr int DefaultExecutionOrder = -100;
// (lower runs first; ties run in creation order).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/Flags.h"

namespace Engine {

class Component;

enum class Hook : uint32_t {
    None = 0,
    Start = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    FixedUpdate = 1u << 3,
    OnGUI = 1u << 4,
    OnApplicationPause = 1u << 5,
    OnApplicationFocus = 1u << 6,
    OnApplicationQuit = 1u << 7,
    OnRectTransformDimensionsChange = 1u << 8,
    OnTransformChildrenChanged = 1u << 9,
    All = (1u << 10) - 1,
};
VITREL_FLAGS(Hook)

struct ComponentType {
    const std::type_info* type = nullptr;
    std::string name;  // the class name with its namespaces
    Hook hooks = Hook::All;
    int executionOrder = 0;
    std::unique_ptr<Component> (*create)() = nullptr;  // null when not default-constructible

    template <typename T>
    static const ComponentType& Of();

    static std::string Demangle(const std::type_info& type);
};

}  // namespace Engine
