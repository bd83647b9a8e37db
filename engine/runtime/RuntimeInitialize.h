#pragma once
// Static routines that run when the application loads: the BeforeSceneLoad
// ones before the first scene loads, the AfterSceneLoad ones once it has
// loaded. A library marks a routine with a RuntimeInitializeOnLoad object at
// namespace scope; the program's start-up calls RunBeforeSceneLoad and
// RunAfterSceneLoad around its first scene load.
//
//   const Engine::RuntimeInitializeOnLoad s_hook(Engine::RuntimeInitializeLoadType::BeforeSceneLoad,
//                                                &SafeAreaChecker::FirstMeasurement);
#include <cstdint>
#include <vector>

namespace Engine {

enum class RuntimeInitializeLoadType : int32_t { AfterSceneLoad = 0, BeforeSceneLoad = 1 };

class RuntimeInitialize {
public:
    using Routine = void (*)();
    static void Register(RuntimeInitializeLoadType when, Routine routine);
    // Each runs its phase's routines in registration order.
    static void RunBeforeSceneLoad();
    static void RunAfterSceneLoad();
    static std::vector<Routine> Routines(RuntimeInitializeLoadType when);
};

struct RuntimeInitializeOnLoad {
    RuntimeInitializeOnLoad(RuntimeInitializeLoadType when, RuntimeInitialize::Routine routine) {
        RuntimeInitialize::Register(when, routine);
    }
};

}  // namespace Engine
