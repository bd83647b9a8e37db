#pragma once
// The first-generation credits page: the content's lines stacked in a
// vertical layout between two spacers taller than the view, scrolled from
// top to bottom at a constant share of the range per second and started
// again from the top, for as long as the page stays active. The page cannot
// be dragged; Submit and Cancel run the content's lists.
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/data/CreditsMenuData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class CreditsMenu final
    : public Engine::Cloneable<CreditsMenu, Mirel::UI::UIController<Data::Content::CreditsMenuData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> _content;
    Engine::Ref<Engine::RectTransform> _contentRectTranform;
    Engine::Ref<Engine::ScrollRect> _scrollViewScrollRect;
    Engine::Ref<Engine::RectTransform> _srollViewRectTransform;
    Engine::Ref<Components::Hint> _hint;
    Engine::Ref<Engine::MeshTextLabel> _label;
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::RectTransform> _space;
    // The share of the whole scroll range covered per second.
    float _scrollingSpeed = 0.1f;

    CreditsMenu() = default;
    // Copies the authored fields; the copy has laid nothing out.
    CreditsMenu(const CreditsMenu& other);

    void Activate() override;
    // Also stops the scroll for good: it stays where it is.
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;
    // For a back button: acts as the Cancel input.
    void OnBackClick();

    float TotalContentHeight() const { return _totalContentHeight; }
    bool Scrolling() const { return static_cast<bool>(_scrollingRoutine); }

protected:
    void OnIniting(std::shared_ptr<Data::Content::CreditsMenuData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override { Unsubscribe(); }

private:
    void LayOut(const Data::Content::CreditsMenuData& data);
    void LayOutItem(const Data::IUIItemData& item, float spacing);
    void AddSpacer(float height, bool counted);
    // Shows `text` on the item's label, making it on the first value and
    // replacing its text on later ones, with the content's height kept.
    void ShowText(const Data::IUIItemData& item, size_t slot, const std::string& text);
    void ApplyContentHeight();
    Base::Routine Scroll(float speed);
    void StopScrolling();
    void OnSubmit();
    void OnCancel();
    void Unsubscribe();

    struct TextLine {
        Engine::Ref<Engine::MeshTextLabel> label;
        float height = 0.0f;
    };

    Engine::Coroutine _scrollingRoutine;
    float _totalContentHeight = 0.0f;
    IUIInput* _input = nullptr;
    bool _subscribed = false;
    std::vector<TextLine> _lines;
    std::vector<Base::Disposable> _textSubscriptions;
};

}  // namespace Vitrel::UI
