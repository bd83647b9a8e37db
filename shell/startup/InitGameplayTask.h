#pragma once
// Last start-up task: builds the gameplay session controller, completes the
// UI actions context and hands the services bag to those that keep it.
#include <memory>

#include "base/Event.h"
#include "shell/startup/InitComponentsTask.h"
#include "shell/startup/InitUITask.h"

namespace Vitrel {

class InitGameplayTask : public Mirel::Initialize::InitTask, public Mirel::Initialize::IContextable {
public:
    // Raised when the task has run (nothing in the game handles it).
    static inline Base::Event<> Inited;

    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }
    // Takes the create-services, components and UI tasks; ignores the rest.
    void SetContext(const Mirel::Initialize::TaskPtr& context) override;

protected:
    Base::Routine DoStart() override;

private:
    std::shared_ptr<CreateServicesTask> _context;
    std::shared_ptr<InitComponentsTask> _initComponentsTaskContext;
    std::shared_ptr<InitUITask> _initUITaskContext;
};

}  // namespace Vitrel
