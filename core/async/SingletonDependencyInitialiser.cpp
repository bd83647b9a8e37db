#include "core/async/SingletonDependencyInitialiser.h"

#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "engine/runtime/ComponentType.h"

namespace Corvane::Core {

using Base::Task;

struct SingletonDependencyInitialiser::Pending {
    Task<bool> task;
    StateBase* state;
};

SingletonDependencyInitialiser::StateBase::StateBase(std::unique_ptr<IDependencyInjector> injector,
                                                     std::vector<std::string> dependentOnCallbacks)
    : DependencyInjector(std::move(injector)), DependentOnCallbacks(std::move(dependentOnCallbacks)) {}

SingletonDependencyInitialiser::StateBase::~StateBase() = default;

SingletonDependencyInitialiser::State::State(ISingletonInitialiserBase* singleton,
                                             std::unique_ptr<IDependencyInjector> injector,
                                             std::vector<std::string> dependentOnCallbacks)
    : StateBase(std::move(injector), std::move(dependentOnCallbacks)), Singleton(singleton) {}

std::string SingletonDependencyInitialiser::State::ToString() const {
    return Engine::ComponentType::Demangle(typeid(*Singleton));
}

SingletonDependencyInitialiser::CallbackState::CallbackState(std::string callbackID,
                                                             std::unique_ptr<IDependencyInjector> injector,
                                                             std::vector<std::string> dependentOnCallbacks)
    : StateBase(std::move(injector), std::move(dependentOnCallbacks)), CallbackID(std::move(callbackID)) {}

SingletonDependencyInitialiser::SingletonDependencyInitialiser() = default;
SingletonDependencyInitialiser::~SingletonDependencyInitialiser() = default;

void SingletonDependencyInitialiser::ThrowIfNull(bool isNull, const char* parameter) {
    if (isNull) throw Base::ArgumentNullException(Base::Format("Value cannot be null. (Parameter '{0}')", parameter));
}

// A callback listed twice would put the entry twice on that callback's list.
std::vector<std::string> SingletonDependencyInitialiser::Distinct(std::vector<std::string> callbackIDs) {
    std::unordered_set<std::string> seen;
    std::erase_if(callbackIDs, [&](const std::string& id) { return !seen.insert(id).second; });
    return callbackIDs;
}

void SingletonDependencyInitialiser::RegisterSingleton(ISingletonInitialiserBase* singleton,
                                                       std::unique_ptr<IDependencyInjector> injector,
                                                       std::vector<std::string> dependentOnCallbacks) {
    std::type_index key(typeid(*singleton));
    if (m_registeredSingletons.count(key))
        throw Base::ArgumentException(Base::Format("An item with the same key has already been added. Key: {0}",
                                                   Engine::ComponentType::Demangle(typeid(*singleton))));
    auto state = std::make_unique<State>(singleton, std::move(injector), Distinct(std::move(dependentOnCallbacks)));
    m_registeredSingletons.emplace(key, state.get());
    m_allInitialiserStates.push_back(std::move(state));
}

void SingletonDependencyInitialiser::RegisterCallback(std::string callbackID,
                                                      std::unique_ptr<IDependencyInjector> injector,
                                                      std::vector<std::string> dependentOnCallbacks) {
    if (m_registeredCallbacks.count(callbackID))
        throw Base::ArgumentException(
            Base::Format("An item with the same key has already been added. Key: {0}", callbackID));
    auto state =
        std::make_unique<CallbackState>(callbackID, std::move(injector), Distinct(std::move(dependentOnCallbacks)));
    m_registeredCallbacks.emplace(std::move(callbackID), state.get());
    m_allInitialiserStates.push_back(std::move(state));
}

void SingletonDependencyInitialiser::LinkToSingleton(StateBase& dependent, const std::type_info& dependency) {
    auto it = m_registeredSingletons.find(std::type_index(dependency));
    if (it == m_registeredSingletons.end())
        throw Base::InvalidOperationException(
            Base::Format("Invalid singleton dependency for '<b>{0}</b>'! '<b>{1}</b>' does not exists or is not "
                         "registered as a singleton! Aborting!",
                         dependent.ToString(), Engine::ComponentType::Demangle(dependency)));
    it->second->DependentStates.push_back(&dependent);
}

bool SingletonDependencyInitialiser::IsSingletonInitialised(const std::type_info& type) const {
    auto it = m_registeredSingletons.find(std::type_index(type));
    return it != m_registeredSingletons.end() && it->second->InitState == InitState::Initialised;
}

ISingletonInitialiserBase* SingletonDependencyInitialiser::GetSingleton(const std::type_info& type) const {
    auto it = m_registeredSingletons.find(std::type_index(type));
    return it == m_registeredSingletons.end() ? nullptr : it->second->Singleton;
}

void SingletonDependencyInitialiser::Link() {
    for (const auto& state : m_allInitialiserStates) {
        state->DependencyInjector->SetupDependency(*this, *state);
        for (const std::string& id : state->DependentOnCallbacks) {
            auto it = m_registeredCallbacks.find(id);
            if (it == m_registeredCallbacks.end())
                throw Base::InvalidOperationException(
                    Base::Format("Invalid callback dependency for '<b>{0}</b>'! '<b>{1}</b>' does not exists or is "
                                 "not registered as a callback! Aborting!",
                                 state->ToString(), id));
            it->second->DependentStates.push_back(state.get());
        }
    }
}

// An entry is examined once per prerequisite that completes; it starts only
// the first time all of them are done.
bool SingletonDependencyInitialiser::CanStart(const StateBase& state) const {
    if (state.InitState != InitState::Uninitialised) return false;
    if (!state.DependencyInjector->DependencyCriteriaMet(*this)) return false;
    for (const std::string& id : state.DependentOnCallbacks) {
        auto it = m_registeredCallbacks.find(id);
        if (it == m_registeredCallbacks.end() || it->second->InitState != InitState::Initialised) return false;
    }
    return true;
}

void SingletonDependencyInitialiser::Start(StateBase& state, std::vector<Pending>& pending,
                                           std::vector<std::string>& activeNames) {
    state.InitState = InitState::Initialising;
    std::string name = state.ToString();
    Log::Verbose(LogID::CORE(), "[SingletonDependencyInitialiser] <b>{0}</b> : Initialising", name);
    Task<bool> task = state.DependencyInjector->Initialise(*this);
    pending.push_back({std::move(task), &state});
    activeNames.push_back(std::move(name));
}

// Entries whose prerequisites never all completed (a cycle among them) were
// never started: the run did not do what it was given.
bool SingletonDependencyInitialiser::LogNeverStarted() const {
    std::string names;
    for (const auto& state : m_allInitialiserStates) {
        if (state->InitState != InitState::Uninitialised) continue;
        if (!names.empty()) names += "</b>, <b>";
        names += state->ToString();
    }
    if (names.empty()) return false;
    Log::Error(LogID::CORE(),
               "[SingletonDependencyInitialiser] <b>{0}</b> : Never initialised, prerequisites never all completed",
               names);
    return true;
}

Task<bool> SingletonDependencyInitialiser::Run(ProgressChangedDelegate onProgressChanged) {
    m_state = InitState::Initialising;
    Link();

    // With no entries there is nothing to divide: progress stays 0.
    const float increment =
        m_allInitialiserStates.empty() ? 0.0f : 1.0f / static_cast<float>(m_allInitialiserStates.size());
    float progress = 0.0f;
    float reported = -1.0f;  // the first report always goes out
    std::vector<Pending> pending;
    std::vector<std::string> activeNames;  // index-aligned with pending
    for (const auto& state : m_allInitialiserStates)
        if (!state->DependencyInjector->HaveDependencies() && state->DependentOnCallbacks.empty())
            Start(*state, pending, activeNames);

    for (;;) {
        bool started = true;
        while (started) {
            started = false;
            for (size_t i = pending.size(); i-- > 0;) {
                if (!pending[i].task.IsCompleted()) continue;
                StateBase& state = *pending[i].state;
                if (!pending[i].task.Result()) {  // a faulted entry rethrows here and faults the run
                    Log::Error(LogID::CORE(), "[SingletonDependencyInitialiser] <b>{0}</b> : Failed to initialise",
                               state.ToString());
                    co_return false;
                }
                state.InitState = InitState::Initialised;
                Log::Verbose(LogID::CORE(), "[SingletonDependencyInitialiser] <b>{0}</b> : Completed",
                             state.ToString());
                for (StateBase* dependent : state.DependentStates) {
                    if (!CanStart(*dependent)) continue;
                    Start(*dependent, pending, activeNames);
                    started = true;
                }
                // The last entries fill the hole: order does not matter, and
                // entries started above are checked on the next pass.
                if (i + 1 != pending.size()) {
                    pending[i] = std::move(pending.back());
                    activeNames[i] = std::move(activeNames.back());
                }
                pending.pop_back();
                activeNames.pop_back();
                progress += increment;
            }
        }
        if (progress != reported) {
            reported = progress;
            if (onProgressChanged) onProgressChanged(progress, activeNames);
        }
        if (pending.empty()) break;
        co_await Task<>::NextFrame();
    }

    if (LogNeverStarted()) co_return false;
    m_state = InitState::Initialised;
    co_return true;
}

}  // namespace Corvane::Core
