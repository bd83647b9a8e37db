#pragma once
// Copies of a page's template objects: the page's rows and spacers.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::UI::TemplateCopy {

// A copy of `original`'s object under `parent`, active, its scale reset;
// none without either.
template <typename T>
T* Make(const Engine::Ref<T>& original, Engine::Transform* parent) {
    const T* source = original.get();
    if (!source || !parent) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*source->gameObject(), parent);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

}  // namespace Vitrel::UI::TemplateCopy
