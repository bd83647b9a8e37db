#include "shell/visuals/AutoDestroyOnValidate.h"

#include "base/Format.h"
#include "engine/runtime/ComponentType.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel {

void AutoDestroyOnValidate::Awake() {
    const std::string& objectName = gameObject()->name();
    const std::string& typeName = componentType().name;
    const size_t colon = typeName.rfind(':');
    const std::string self =
        objectName + " (" + (colon == std::string::npos ? typeName : typeName.substr(colon + 1)) + ")";
    Engine::Debug::LogError(Base::Format("AutoDestroyOnValidate is left in the scene, {0}, {1}", objectName, self),
                            gameObject());
    // Deferred: destroying a component while its object is being woken is not safe.
    Engine::Object::Destroy(this);
}

}  // namespace Vitrel
