#pragma once
// One button-like entry of a vertical first-generation menu, made from an
// item's data: an optional icon, a label that follows the item's localised
// text (hidden while that text is empty) in the item's font settings, and
// the animator states "Select" and "Deselect".
#include <memory>

#include "base/Disposable.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/menus/controllers/IUIItem.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Components {

class MenuItem : public Engine::Cloneable<MenuItem, Engine::Behaviour>,
                 public Controllers::IUIItem,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerDownHandler {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::MeshTextLabel> _label;

    MenuItem() = default;
    MenuItem(const MenuItem& other)
        : Cloneable(other), _animator(other._animator), _icon(other._icon), _label(other._label) {}

    void Init(std::shared_ptr<Data::IUIItemData> data);
    const std::shared_ptr<Data::IUIItemData>& Data() const { return _data; }
    bool IsSelected() const { return _isSelected; }

    void DoSelect() override;
    void DoDeselect() override;
    void DoNext() override {}
    void DoPrev() override {}
    void DoSubmit() override;
    Engine::GameObject* ItemObject() override { return gameObject(); }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDestroy() override;

protected:
    std::shared_ptr<Data::IUIItemData> _data;
    bool _isSelected = false;

private:
    void ShowText(const std::string& text);

    // The reactive text is held while subscribed: it tells of language
    // changes only while it lives.
    std::shared_ptr<Mirel::Localization::IRxLocale> m_text;
    Base::Disposable m_textSubscription;
};

}  // namespace Vitrel::UI::Components
