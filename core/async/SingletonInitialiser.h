#pragma once
// Services that SingletonDependencyInitialiser can start. A service
// implements the form over the singletons it needs; the initialiser passes
// them in once each of them has initialised.
//
//     class Leaderboards : public ISingletonInitialiser<Backend> {
//         Base::Task<bool> Initialise(Backend* backend) override;
//     };
#include "base/Task.h"

namespace Corvane::Core {

// Marker of everything that can be registered as a singleton. Singletons are
// keyed by their run-time class, so the base is polymorphic.
class ISingletonInitialiserBase {
public:
    virtual ~ISingletonInitialiserBase() = default;
};

// The forms over none to three singleton classes. Initialise answers true
// once the service is ready, false when it could not start.
template <typename... T>
    requires(sizeof...(T) <= 3)
class ISingletonInitialiser : public virtual ISingletonInitialiserBase {
public:
    virtual Base::Task<bool> Initialise(T*... dependency) = 0;
};

}  // namespace Corvane::Core
