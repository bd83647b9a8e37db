#pragma once
// The start-up task contract: each task is a resumable routine run one after
// the other by an initializer; a task may receive earlier tasks as contexts.
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "shell/startup/IDataProvider.h"

namespace Mirel::Initialize::Tasks {

class IInitTask {
public:
    virtual ~IInitTask() = default;
    // Raised with the failure; the queue then stops.
    virtual Base::Event<std::exception_ptr>& Error() = 0;
    // The task's routine followed by `callback` (which may be empty).
    virtual Base::Routine Start(std::function<void()> callback) = 0;
    virtual int Weight() = 0;
    virtual float Progress() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Mirel::Initialize::Tasks

namespace Mirel::Initialize {

using Tasks::IInitTask;
using TaskPtr = std::shared_ptr<IInitTask>;

// Receives references to earlier tasks before any task starts.
class IContextable {
public:
    virtual ~IContextable() = default;
    virtual void SetContext(const TaskPtr& context) = 0;
};

// Typed receiver: contexts of other types are ignored.
template <typename T>
class IContextableOf : public IContextable {
public:
    void SetContext(const TaskPtr& context) final {
        if (auto typed = std::dynamic_pointer_cast<T>(context)) SetTypedContext(typed);
    }
    virtual void SetTypedContext(const std::shared_ptr<T>& context) = 0;
};

class IInitDependencies {
public:
    using ContextTable = std::vector<std::pair<std::shared_ptr<IContextable>, std::vector<TaskPtr>>>;
    virtual ~IInitDependencies() = default;
    virtual std::deque<TaskPtr>& Order() = 0;
    // In enumeration order: each receiver and the tasks it gets, in order.
    virtual const ContextTable& Dependencies() = 0;
};

// A plain set of start-up data.
class InitDependencies : public IInitDependencies {
public:
    std::deque<TaskPtr>& Order() override { return m_order; }
    const ContextTable& Dependencies() override { return m_dependencies; }
    std::deque<TaskPtr> m_order;
    ContextTable m_dependencies;
};

template <typename T>
class IInitializer : public Common::IProgressProvider {
public:
    virtual Base::Event<Common::IEnvironmental*>& Done() = 0;
    virtual Base::Event<std::shared_ptr<T>, std::exception_ptr>& Error() = 0;
    virtual void Start(IInitDependencies& dependencies) = 0;
    virtual void Dispose() = 0;
};

enum class InitType : int32_t { Queue = 0, Graph = 1 };

}  // namespace Mirel::Initialize
