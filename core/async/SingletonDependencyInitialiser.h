#pragma once
// Starts registered services and named callbacks in dependency order on the
// main loop. An entry is a singleton that initialises itself (optionally from
// up to three other registered singletons) or a named callback (optionally
// taking up to three registered singletons); any entry may also wait for
// named callbacks. Entries without prerequisites start at once; each
// completion starts the entries waiting on it once all their prerequisites
// are initialised.
//
//     SingletonDependencyInitialiser init;
//     init.AddSingleton(&backend);                        // ISingletonInitialiser<>
//     init.AddSingleton(&leaderboards);                   // ISingletonInitialiser<Backend>
//     init.AddCallback("hud", [] { return ShowHud(); });
//     bool ok = co_await init.Run();
//
// Registered singletons are not owned: they, and the initialiser, must
// outlive the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/Task.h"
#include "core/async/SingletonInitialiser.h"

namespace Corvane::Core {

class IDependencyInjector;
template <typename... T>
    requires(sizeof...(T) <= 3)
class DependencyInjector;
template <typename... T>
    requires(sizeof...(T) <= 3)
class DependencyCallbackInjector;

class SingletonDependencyInitialiser {
public:
    enum class InitState : int32_t { Uninitialised = 0, Initialising = 1, Initialised = 2 };

    // One registered entry.
    struct StateBase {
        StateBase(std::unique_ptr<IDependencyInjector> injector, std::vector<std::string> dependentOnCallbacks);
        virtual ~StateBase();
        StateBase(const StateBase&) = delete;
        StateBase& operator=(const StateBase&) = delete;
        // The entry's name in log lines and progress reports.
        virtual std::string ToString() const = 0;

        SingletonDependencyInitialiser::InitState InitState = SingletonDependencyInitialiser::InitState::Uninitialised;
        std::unique_ptr<IDependencyInjector> DependencyInjector;
        std::vector<std::string> DependentOnCallbacks;  // empty: waits for no callback
        std::vector<StateBase*> DependentStates;        // re-examined when this entry completes
    };
    struct State final : StateBase {
        State(ISingletonInitialiserBase* singleton, std::unique_ptr<IDependencyInjector> injector,
              std::vector<std::string> dependentOnCallbacks);
        // The singleton's full class name.
        std::string ToString() const override;
        ISingletonInitialiserBase* Singleton;
    };
    struct CallbackState final : StateBase {
        CallbackState(std::string callbackID, std::unique_ptr<IDependencyInjector> injector,
                      std::vector<std::string> dependentOnCallbacks);
        std::string ToString() const override { return CallbackID; }
        std::string CallbackID;
    };

    // Progress from 0 to 1 and the names of the entries initialising now.
    using ProgressChangedDelegate = std::function<void(float progress, const std::vector<std::string>& initialising)>;

    SingletonDependencyInitialiser();
    ~SingletonDependencyInitialiser();
    SingletonDependencyInitialiser(const SingletonDependencyInitialiser&) = delete;
    SingletonDependencyInitialiser& operator=(const SingletonDependencyInitialiser&) = delete;

    // Registers a singleton under its run-time class; the form follows the
    // ISingletonInitialiser it implements. A second singleton of the same
    // class throws ArgumentException.
    template <typename... T>
    void AddSingleton(ISingletonInitialiser<T...>* singleton) {
        AddSingletonWithDependentCallbacks(singleton, {});
    }
    template <typename... T>
    void AddSingletonWithDependentCallbacks(ISingletonInitialiser<T...>* singleton,
                                            std::vector<std::string> dependentOnCallbacks) {
        ThrowIfNull(singleton == nullptr, "singleton");
        RegisterSingleton(singleton, std::make_unique<DependencyInjector<T...>>(singleton),
                          std::move(dependentOnCallbacks));
    }

    // Registers a named callback; the singleton classes it takes are given
    // explicitly: AddCallback<Backend>("sync", [](Backend* b) { ... }).
    // A duplicate id throws ArgumentException.
    template <typename... T>
    void AddCallback(std::string callbackID, typename DependencyCallbackInjector<T...>::Delegate callback) {
        AddCallbackWithDependentCallbacks<T...>(std::move(callbackID), std::move(callback), {});
    }
    template <typename... T>
    void AddCallbackWithDependentCallbacks(std::string callbackID,
                                           typename DependencyCallbackInjector<T...>::Delegate callback,
                                           std::vector<std::string> dependentOnCallbacks) {
        ThrowIfNull(!callback, "callback");
        RegisterCallback(std::move(callbackID), std::make_unique<DependencyCallbackInjector<T...>>(std::move(callback)),
                         std::move(dependentOnCallbacks));
    }

    // Links the entries (an unregistered singleton class or callback id
    // faults the run with InvalidOperationException before anything starts),
    // then starts them in dependency order, checking once a frame. Ends with
    // false when an entry answers false or when entries are left that could
    // never start; an entry's fault faults the run. Meant to run once.
    Base::Task<bool> Run(ProgressChangedDelegate onProgressChanged = {});

    // For the injectors. Adds `dependent` to the entries re-examined when
    // the singleton of `dependency` completes; throws when none is registered.
    void LinkToSingleton(StateBase& dependent, const std::type_info& dependency);
    bool IsSingletonInitialised(const std::type_info& type) const;
    // The registered singleton of that class, or null.
    ISingletonInitialiserBase* GetSingleton(const std::type_info& type) const;

private:
    struct Pending;

    static void ThrowIfNull(bool isNull, const char* parameter);
    void RegisterSingleton(ISingletonInitialiserBase* singleton, std::unique_ptr<IDependencyInjector> injector,
                           std::vector<std::string> dependentOnCallbacks);
    void RegisterCallback(std::string callbackID, std::unique_ptr<IDependencyInjector> injector,
                          std::vector<std::string> dependentOnCallbacks);
    static std::vector<std::string> Distinct(std::vector<std::string> callbackIDs);
    void Link();
    bool CanStart(const StateBase& state) const;
    void Start(StateBase& state, std::vector<Pending>& pending, std::vector<std::string>& activeNames);
    bool LogNeverStarted() const;

    std::unordered_map<std::type_index, State*> m_registeredSingletons;
    std::unordered_map<std::string, CallbackState*> m_registeredCallbacks;
    std::vector<std::unique_ptr<StateBase>> m_allInitialiserStates;  // owns the entries, in registration order
    InitState m_state = InitState::Uninitialised;
};

}  // namespace Corvane::Core

#include "core/async/DependencyInjector.h"
