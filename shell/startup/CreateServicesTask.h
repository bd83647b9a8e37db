#pragma once
// First start-up task: makes the empty services bag that the later tasks
// fill; it is the start-up's environment.
#include <memory>

#include "shell/startup/InitTask.h"
#include "shell/startup/Services.h"

namespace Vitrel {

class CreateServicesTask : public Mirel::Initialize::InitTask,
                           public Mirel::Common::IDataProvider<Mirel::Common::IEnvironmental*> {
public:
    int Weight() override { return 1; }
    float Progress() override { return _progress; }
    Mirel::Common::IEnvironmental* Data() override { return m_services.get(); }

    // The bag, shared with whoever keeps it after start-up; null until the task ran.
    const std::shared_ptr<Vitrel::Services>& Services() const { return m_services; }

protected:
    Base::Routine DoStart() override;

private:
    float _progress = 0.0f;
    std::shared_ptr<Vitrel::Services> m_services;
};

}  // namespace Vitrel
