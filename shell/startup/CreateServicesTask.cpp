#include "shell/startup/CreateServicesTask.h"

namespace Vitrel {

Base::Routine CreateServicesTask::DoStart() {
    m_services = std::make_shared<Vitrel::Services>();
    _progress = 1.0f;
    return {};  // finishes one frame later
}

}  // namespace Vitrel
