#pragma once
// Base of editor-time clean-up tools: a derived component lists objects to
// remove while a scene is being edited and removes them in Execute. One
// found in a running game was left behind by mistake: it reports itself
// (pointing at its object) and removes itself at once.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class AutoDestroyOnValidate : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Object>> _objectsToDestroy;

    // Queues an object for the editor's clean-up pass.
    void DestroyOnValidate(Engine::Object* object) { _objectsToDestroy.emplace_back(object); }
    virtual void Execute() = 0;

    void Awake() override;

protected:
    AutoDestroyOnValidate() = default;
    AutoDestroyOnValidate(const AutoDestroyOnValidate&) = default;
};

}  // namespace Vitrel
