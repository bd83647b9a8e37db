#pragma once
// Fans one value out to every IInformationView<T> on its object and below,
// inactive ones included. Views under a nested composite of the same
// concrete type belong to that one and are left out. The views are
// collected on the first Show and kept; Show(data, true) collects again
// (after views were added or removed below).
//
//   class SchemeComposite : public AInformationComposite<ActionSet> {};
//   composite->Show(actions);          // every scheme view below shows them
#include <typeinfo>
#include <vector>

#include "core/collections/FastRemoveScope.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "ui/framework/widgets/IInformationView.h"

namespace Corvane::UI {

template <typename T>
class AInformationComposite : public Engine::Behaviour {
public:
    void Show(const T& data, bool reevaluateChildren = false) {
        if (!m_collected) {
            m_collected = true;
            GetInformationViews(m_components);
        } else if (reevaluateChildren) {
            m_components.clear();
            GetInformationViews(m_components);
        }
        // A view may drop views while it shows: walk a copy.
        const std::vector<IInformationView<T>*> views = m_components;
        for (IInformationView<T>* view : views) view->Show(data);
    }

    // This composite's views, in hierarchy order except where a nested
    // composite's view was taken out (the last one takes its place).
    void GetInformationViews(std::vector<IInformationView<T>*>& list) const {
        list = GetComponentsInChildren<IInformationView<T>>(true);
        Core::FastRemoveScope<IInformationView<T>*> scope(list);
        IInformationView<T>* view = nullptr;
        while (scope.GetNext(view))
            if (OwnerOf(*view) != this) scope.RemoveCurrent();
    }

protected:
    AInformationComposite() = default;
    // A copy collects its own views.
    AInformationComposite(const AInformationComposite& other) : Engine::Behaviour(other) {}

private:
    // The nearest composite of exactly this type at or above the view (a
    // derived composite type is another kind).
    const AInformationComposite* OwnerOf(const IInformationView<T>& view) const {
        const Engine::GameObject* object = view.ViewGameObject();
        if (!object) return nullptr;
        for (const AInformationComposite* composite : object->GetComponentsInParent<AInformationComposite>(true))
            if (typeid(*composite) == typeid(*this)) return composite;
        return nullptr;
    }

    std::vector<IInformationView<T>*> m_components;
    bool m_collected = false;
};

}  // namespace Corvane::UI
