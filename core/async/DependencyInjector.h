#pragma once
// How SingletonDependencyInitialiser links, checks and starts one entry: a
// singleton's own Initialise (DependencyInjector) or a named callback
// (DependencyCallbackInjector), each over none to three singleton classes.
// Included by SingletonDependencyInitialiser.h.
#include <functional>
#include <typeinfo>
#include <utility>

#include "base/Task.h"
#include "core/async/SingletonDependencyInitialiser.h"
#include "core/async/SingletonInitialiser.h"

namespace Corvane::Core {

class IDependencyInjector {
public:
    virtual ~IDependencyInjector() = default;
    // Whether the entry waits for singletons (otherwise it may start at once).
    virtual bool HaveDependencies() const = 0;
    // Registers `state` with each singleton it waits for.
    virtual void SetupDependency(SingletonDependencyInitialiser& context,
                                 SingletonDependencyInitialiser::StateBase& state) = 0;
    // True once every singleton it waits for has initialised.
    virtual bool DependencyCriteriaMet(const SingletonDependencyInitialiser& context) const = 0;
    virtual Base::Task<bool> Initialise(const SingletonDependencyInitialiser& context) = 0;
};

namespace DependencyInjectorDetail {

// The part both families share: the singleton classes T waited for.
template <typename... T>
class Dependencies : public IDependencyInjector {
public:
    bool HaveDependencies() const final { return sizeof...(T) > 0; }
    void SetupDependency(SingletonDependencyInitialiser& context,
                         SingletonDependencyInitialiser::StateBase& state) final {
        (context.LinkToSingleton(state, typeid(T)), ...);
    }
    bool DependencyCriteriaMet(const SingletonDependencyInitialiser& context) const final {
        return (context.IsSingletonInitialised(typeid(T)) && ...);
    }

protected:
    // The registered singleton of class D as a D (null when it is not one).
    template <typename D>
    static D* Get(const SingletonDependencyInitialiser& context) {
        return dynamic_cast<D*>(context.GetSingleton(typeid(D)));
    }
};

}  // namespace DependencyInjectorDetail

template <typename... T>
    requires(sizeof...(T) <= 3)
class DependencyInjector final : public DependencyInjectorDetail::Dependencies<T...> {
public:
    explicit DependencyInjector(ISingletonInitialiser<T...>* initialiser) : m_initialiser(initialiser) {}

    Base::Task<bool> Initialise(const SingletonDependencyInitialiser& context) override {
        return m_initialiser->Initialise(this->template Get<T>(context)...);
    }

private:
    ISingletonInitialiser<T...>* m_initialiser;
};

template <typename... T>
    requires(sizeof...(T) <= 3)
class DependencyCallbackInjector final : public DependencyInjectorDetail::Dependencies<T...> {
public:
    using Delegate = std::function<Base::Task<bool>(T*...)>;

    explicit DependencyCallbackInjector(Delegate callback) : m_callback(std::move(callback)) {}

    Base::Task<bool> Initialise(const SingletonDependencyInitialiser& context) override {
        return m_callback(this->template Get<T>(context)...);
    }

private:
    Delegate m_callback;
};

}  // namespace Corvane::Core
