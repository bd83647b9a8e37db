/*
 * Backs the start-up tasks' helpers: a missing asset becomes an exception carrying its path, and a
 * task's class becomes readable text.
 */
#include "shell/startup/StartupSteps.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "shell/startup/IInitTask.h"

namespace Vitrel::StartupSteps {

void ThrowMissingAsset(const std::string& path) {
    throw Base::InvalidOperationException(Base::Format("The authored asset \"{0}\" is missing", path));
}

Engine::GameObject* InstantiateTemplate(const std::string& path) {
    std::shared_ptr<Engine::Template> original = Engine::Resources::Load<Engine::Template>(path);
    // A template that loads without a root counts as missing too, so Instantiate is not reached
    // with nothing to copy.
    if (!original || !original->root()) ThrowMissingAsset(path);
    return original->Instantiate();
}

std::string TypeName(const Mirel::Initialize::Tasks::IInitTask& task) {
    // Going through the reference gives the task's actual class, not the interface.
    const char* mangled = typeid(task).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const std::string full = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc. On failure it is null, which free accepts,
    // and the mangled name is used.
    std::free(demangled);
    // Copied over rather than replaced in place, which GCC 12 at -O3 takes
    // for an overlapping copy (-Wrestrict).
    std::string name;
    // In "Vitrel::InitUITask" the pair is found at 6; one dot is added and the extra step skips
    // the second colon.
    for (size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += full[i];
        }
    }
    return name;
}

}  // namespace Vitrel::StartupSteps
