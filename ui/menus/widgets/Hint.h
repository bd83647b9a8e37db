#pragma once
// A button hint of a screen (the left and right hints of the contents): a
// localised label with show, hide and fades of its canvas group's alpha on
// unscaled time.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Components {

class Hint : public Engine::Cloneable<Hint, Engine::Behaviour> {
public:
    Engine::Ref<VitrelLocaliseSmartText> m_localiseSmartText;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;

    Hint() = default;
    Hint(const Hint& other)
        : Cloneable(other), m_localiseSmartText(other.m_localiseSmartText), m_canvasGroup(other.m_canvasGroup) {}

    // No item hides the hint; otherwise it is shown or hidden as `show` says
    // and takes the item's text either way.
    void Initialize(const std::shared_ptr<Data::IUIItemData>& data, bool show);
    void SetActive(bool isActive);
    void ShowFadeIn(float duration);
    void HideFadeOut(float duration);

    void OnDestroy() override { StopFade(); }

private:
    void StopFade();
    void SetAlpha(float alpha);

    std::shared_ptr<Engine::Tween> m_tween;
};

// The set-up every screen gives its hint widgets: none on the template does
// nothing; otherwise the hint shows exactly when the content has the item.
void SetUpHint(Hint* hint, const std::shared_ptr<Data::IUIItemData>& item);

}  // namespace Vitrel::UI::Components
