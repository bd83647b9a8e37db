#pragma once
// One card of the first-generation mode carousel, locked or unlocked: its
// size, the two looks (each showing the mode's icon), optional borders and
// the mode's localised name. The carousel shows the selection; a click on
// the selected card presses it, on another card selects it.
#include <memory>
#include <string>

#include "base/Disposable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/controllers/IUIItem.h"
#include "ui/menus/widgets/MeshedImage.h"
#include "ui/screens/data/ModeMenuItemData.h"

namespace Vitrel::UI::Components {

class ModeMenuItem : public Engine::Cloneable<ModeMenuItem, Engine::Behaviour>,
                     public Controllers::IUIItem,
                     public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::RectTransform> _initRoot;
    Engine::Ref<Engine::RectTransform> _unlockedRoot;
    Engine::Ref<Engine::RectTransform> _lockedRoot;
    Engine::Ref<MeshedImage> _unlockedImage;
    Engine::Ref<MeshedImage> _lockedImage;
    Engine::Ref<Engine::GameObject> _borders;

    ModeMenuItem() = default;
    ModeMenuItem(const ModeMenuItem& other)
        : Cloneable(other), _initRoot(other._initRoot), _unlockedRoot(other._unlockedRoot),
          _lockedRoot(other._lockedRoot), _unlockedImage(other._unlockedImage), _lockedImage(other._lockedImage),
          _borders(other._borders) {}

    void Init(std::shared_ptr<Data::ModeMenuItemData> data, bool isUnlocked);
    // The card's size, from its sizing root (zero without one).
    Engine::Vector2 GetRectSize() const;
    const std::string& Name() const { return m_name; }
    const std::shared_ptr<Data::ModeMenuItemData>& Data() const { return _data; }
    bool IsSelected() const { return _isSelected; }
    bool IsUnlocked() const { return _isUnlocked; }

    void DoSelect() override { _isSelected = true; }
    void DoDeselect() override { _isSelected = false; }
    void DoNext() override {}
    void DoPrev() override {}
    void DoSubmit() override;
    Engine::GameObject* ItemObject() override { return gameObject(); }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    std::shared_ptr<Data::ModeMenuItemData> _data;
    bool _isSelected = false;
    bool _isUnlocked = false;
    std::string m_name;
    // Held while subscribed, so language changes reach the name.
    std::shared_ptr<Mirel::Localization::IRxLocale> m_text;
    Base::Disposable m_textSubscription;
};

}  // namespace Vitrel::UI::Components
