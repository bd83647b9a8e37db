#pragma once
// Start-up task: waits for the platform's current profile, points the
// program-wide save at that profile's file, and signs in to the backend
// when the network is online.
#include <memory>

#include "shell/startup/CreateServicesTask.h"

namespace Vitrel {

class InitMultiProfileTask : public Mirel::Initialize::InitTask,
                             public Mirel::Initialize::IContextableOf<CreateServicesTask> {
public:
    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }
    void SetTypedContext(const std::shared_ptr<CreateServicesTask>& context) override { m_context = context; }

protected:
    Base::Routine DoStart() override;

private:
    std::shared_ptr<CreateServicesTask> m_context;
};

}  // namespace Vitrel
