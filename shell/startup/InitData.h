#pragma once
// The start-up data: the fixed order of the seven tasks and the table of
// which earlier tasks each later task receives as context. The table does
// not change the order.
#include <memory>

#include "shell/startup/CreateServicesTask.h"
#include "shell/startup/IInitTask.h"

namespace Vitrel {

class InitData : public Mirel::Initialize::IInitDependencies {
public:
    // Logs "INITING DATA." and builds the order and the table.
    InitData();

    std::deque<Mirel::Initialize::TaskPtr>& Order() override { return m_order; }
    const ContextTable& Dependencies() override { return m_dependencies; }

    // The first task, whose bag is the start-up's environment.
    const std::shared_ptr<CreateServicesTask>& ServicesTask() const { return m_servicesTask; }

private:
    std::deque<Mirel::Initialize::TaskPtr> m_order;
    ContextTable m_dependencies;
    std::shared_ptr<CreateServicesTask> m_servicesTask;
};

}  // namespace Vitrel
