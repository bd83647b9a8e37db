#pragma once
// Small helpers the results screen's files share: showing authored objects
// and switching their buttons, each a no-op on a reference the template
// left empty.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButton.h"

namespace Vitrel::UI::ResultsParts {

inline void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.get()) go->SetActive(shown);
}

template <typename T>
void SetObjectShown(const Engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject()->SetActive(shown);
}

// The button on the object of `component`.
template <typename T>
Corvane::UI::SuperButton* ButtonOf(const Engine::Ref<T>& component) {
    T* c = component.get();
    return c ? c->gameObject()->template GetComponent<Corvane::UI::SuperButton>() : nullptr;
}

inline void SetInteractable(Corvane::UI::SuperButton* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace Vitrel::UI::ResultsParts
