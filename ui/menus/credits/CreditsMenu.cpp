/*
 * Lays the page out once in OnIniting and then lets a coroutine scroll it until Deactivate. The
 * methods share _totalContentHeight: spacers and pictures add to it during layout, while a text
 * adds its height when its first value arrives and corrects it on later ones. ApplyContentHeight
 * copies the sum to the content's rectangle, so it has to follow each change. Input handlers are
 * attached and detached separately, by Activate and Unsubscribe.
 */
#include "ui/menus/credits/CreditsMenu.h"

#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Time.h"
#include "localisation/IRxLocale.h"
#include "ui/menus/credits/TemplateCopy.h"
#include "ui/screens/data/CreditsItemData.h"

namespace Vitrel::UI {

namespace {

// Gives null both for a null component and for one whose transform is not a RectTransform, so
// callers need one check.
Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? dynamic_cast<Engine::RectTransform*>(component->transform()) : nullptr;
}

}  // namespace

// Scroll handle, height, input and lines start empty, so the copy neither stops the original's
// coroutine nor counts its lines.
CreditsMenu::CreditsMenu(const CreditsMenu& other)
    : Cloneable(other),
      _content(other._content),
      _contentRectTranform(other._contentRectTranform),
      _scrollViewScrollRect(other._scrollViewScrollRect),
      _srollViewRectTransform(other._srollViewRectTransform),
      _hint(other._hint),
      _label(other._label),
      _image(other._image),
      _space(other._space),
      _scrollingSpeed(other._scrollingSpeed) {}

void CreditsMenu::OnIniting(std::shared_ptr<Data::Content::CreditsMenuData> data) {
    if (!data) return;
    // Layout comes before the scroll because the scroll moves in shares of the range that the
    // content's height sets.
    LayOut(*data);
    _scrollingRoutine = StartCoroutine(Scroll(_scrollingSpeed));
    Components::SetUpHint(_hint.get(), data->RightHint());
    if (Engine::ScrollRect* scroll = _scrollViewScrollRect.get()) scroll->SetVertical(false);
}

void CreditsMenu::OnSetContext(std::shared_ptr<UIContext> context) { _input = context ? context->UIInput() : nullptr; }

// Attaches input only. The scroll was started by OnIniting, so activating again after Deactivate
// does not restart it.
void CreditsMenu::Activate() {
    if (!_input || _subscribed) return;
    _input->Submit.Add({this, &CreditsMenu::OnSubmit});
    _input->Cancel.Add({this, &CreditsMenu::OnCancel});
    _subscribed = true;
}

void CreditsMenu::Deactivate(Mirel::UI::Data::DeactivateMode) {
    Unsubscribe();
    StopScrolling();
}

// Reached from both Deactivate and OnDisposing; the flag turns the second call into a no-op.
void CreditsMenu::Unsubscribe() {
    if (!_input || !_subscribed) return;
    _input->Submit.Remove({this, &CreditsMenu::OnSubmit});
    _input->Cancel.Remove({this, &CreditsMenu::OnCancel});
    _subscribed = false;
}

void CreditsMenu::OnBackClick() {
    if (_input) _input->CancelAction();
}

void CreditsMenu::OnSubmit() {
    if (_data) _data->Submit();
}

void CreditsMenu::OnCancel() {
    if (_data) _data->Cancel();
}

Base::Routine CreditsMenu::OnShowing() { co_yield Base::WaitForEndOfFrame{}; }

Base::Routine CreditsMenu::OnHiding() { co_yield Base::NextFrame{}; }

void CreditsMenu::LayOut(const Data::Content::CreditsMenuData& data) {
    const Engine::HorizontalOrVerticalLayoutGroup* group = _content.get();
    const float spacing = group ? group->spacing() : 0.0f;
    // Taller than the view and the screen together, so the first line
    // enters from below and the last leaves at the top whatever the size.
    const Engine::RectTransform* view = _srollViewRectTransform.get();
    // A view 900 high on a screen 1080 high gives spacers of 1980.
    const float span = (view ? view->rect().height : 0.0f) + static_cast<float>(Engine::Screen::height());
    AddSpacer(span, false);
    for (const std::shared_ptr<Data::IUIItemData>& item : data.Items())
        if (item) LayOutItem(*item, spacing);
    // Each item added one spacing, but gaps lie only between items: three items with a spacing of
    // 10 add 30, and taking one back leaves 20 for two gaps.
    _totalContentHeight -= spacing;
    AddSpacer(span, true);
    // Texts apply the height themselves, but spacers and pictures only add to the sum, so it is
    // applied once more here.
    ApplyContentHeight();
}

void CreditsMenu::LayOutItem(const Data::IUIItemData& item, float spacing) {
    // Only items of this kind carry extra space before and after; for others the cast gives null
    // and no spacer is added.
    const auto* credit = dynamic_cast<const Data::CreditsItemData*>(&item);
    if (credit && credit->SpacingPrefix() > 0) AddSpacer(credit->SpacingPrefix(), true);
    _totalContentHeight += spacing;
    Engine::Transform* parent = _content ? _content->transform() : nullptr;
    // The icon wins: an item with both an icon and a text shows only the picture.
    if (std::shared_ptr<Engine::Sprite> icon = item.Icon()) {
        if (Engine::UI::Image* image = TemplateCopy::Make(_image, parent)) {
            image->SetSprite(std::move(icon));
            image->SetNativeSize();
            if (Engine::RectTransform* rect = RectOf(image)) _totalContentHeight += rect->sizeDelta().y;
        }
    } else if (std::shared_ptr<Mirel::Localization::IRxLocale> text = item.Text()) {
        // The slot exists before Subscribe, since ShowText ignores a value whose slot is missing
        // and the first value may arrive during the call. It is an index, not a pointer, because
        // _lines may move its elements as it grows.
        const size_t slot = _lines.size();
        _lines.emplace_back();
        // The callback keeps a reference to the item, so the items must live as long as these
        // subscriptions.
        _textSubscriptions.push_back(
            text->Subscribe([this, &item, slot](const std::string& value) { ShowText(item, slot, value); }));
    }
    if (credit && credit->SpacingPostfix() > 0) AddSpacer(credit->SpacingPostfix(), true);
}

void CreditsMenu::ShowText(const Data::IUIItemData& item, size_t slot, const std::string& text) {
    if (slot >= _lines.size()) return;
    TextLine& line = _lines[slot];
    Engine::MeshTextLabel* label = line.label.get();
    if (!label) {
        label = TemplateCopy::Make(_label, _content ? _content->transform() : nullptr);
        if (!label) return;
        line.label = label;
        // Style, colour, size and font are set only when the label is made; later values change
        // just the text and its measurements.
        label->SetRichText(true);
        label->SetFontStyle(item.FontStyle());
        label->SetColor(item.Color());
        label->SetFontSize(item.FontSize());
        if (std::shared_ptr<Engine::Font> font = item.Font()) label->SetFont(std::move(font));
    }
    label->SetText(text);
    // Rebuilds the mesh now, so the preferred sizes read below belong to the new text.
    label->ForceMeshUpdate();
    Engine::RectTransform* rect = RectOf(label);
    if (!rect) return;
    rect->SetSizeDelta({label->preferredWidth(), label->preferredHeight()});
    // A later value (a language change) replaces the line, so only the
    // difference in height changes the content's.
    _totalContentHeight += rect->sizeDelta().y - line.height;
    // Kept for the next value: a line first measured at 40 adds 40, and growing to 60 later adds
    // only 20.
    line.height = rect->sizeDelta().y;
    ApplyContentHeight();
}

// With `counted` false the spacer takes its place in the layout but not in the sum. One that could
// not be made is not counted either. Without a content rectangle it keeps the template's width.
void CreditsMenu::AddSpacer(float height, bool counted) {
    Engine::RectTransform* content = _contentRectTranform.get();
    Engine::RectTransform* spacer = TemplateCopy::Make(_space, _content ? _content->transform() : nullptr);
    if (!spacer) return;
    spacer->SetSizeDelta({content ? content->rect().width : spacer->sizeDelta().x, height});
    if (counted) _totalContentHeight += height;
}

// Changes the height only; the width stays as it was.
void CreditsMenu::ApplyContentHeight() {
    if (Engine::RectTransform* content = _contentRectTranform.get())
        content->SetSizeDelta({content->sizeDelta().x, _totalContentHeight});
}

namespace {

// The view's vertical axis is off so the player cannot drag it, and the
// scroll rect drops every move along an axis that is off: it is on only
// while the page itself moves the content.
void SetVerticalPosition(Engine::ScrollRect& scroll, float position) {
    const bool vertical = scroll.vertical();
    scroll.SetVertical(true);
    scroll.SetVerticalNormalizedPosition(position);
    scroll.SetVertical(vertical);
}

}  // namespace

// Position 1 is the top and 0 the bottom. At a speed of 0.1 a frame of 0.02 seconds moves the page
// by 0.002, so a full pass takes about ten seconds whatever the content's length or the frame
// rate.
Base::Routine CreditsMenu::Scroll(float speed) {
    while (true) {
        Engine::ScrollRect* scroll = _scrollViewScrollRect.get();
        if (!scroll) co_return;
        SetVerticalPosition(*scroll, 1.0f);
        while (scroll->verticalNormalizedPosition() > 0.0f) {
            SetVerticalPosition(*scroll, scroll->verticalNormalizedPosition() - Engine::Time::deltaTime() * speed);
            co_yield Base::NextFrame{};
            // Fetched again after each wait, as the view may have gone in the meantime.
            scroll = _scrollViewScrollRect.get();
            if (!scroll) co_return;
        }
        // If the position is not above 0 even after being set to the top, the inner loop never
        // waits; without this wait the outer loop would then spin forever within one frame.
        co_yield Base::NextFrame{};
    }
}

void CreditsMenu::StopScrolling() {
    if (_scrollingRoutine) StopCoroutine(_scrollingRoutine);
    // Clearing the handle makes Scrolling() report false and a second call do nothing.
    _scrollingRoutine = {};
}

}  // namespace Vitrel::UI
