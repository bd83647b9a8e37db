/*
 * Fills a popup from its content data and passes the Submit and Cancel input events on to that
 * data. OnSetContext supplies the input, Activate adds the two handlers, and Deactivate or
 * disposal removes them, with _subscribed keeping adds and removes in pairs. Texts arrive through
 * subscriptions, so a label and the object around it keep following later changes.
 */
#include "ui/menus/firstgen/PopupMenu.h"

#include "localisation/IRxLocale.h"

namespace Vitrel::UI {

namespace {

// A single space is how content says "no text here".
bool Shows(const std::string& text) { return !text.empty() && text != " "; }

}  // namespace

// The input, the subscribed flag and the text subscriptions are left at their defaults: a clone
// must get its own context and be activated itself.
PopupMenu::PopupMenu(const PopupMenu& other)
    : Cloneable(other),
      _header(other._header),
      _content(other._content),
      _footer(other._footer),
      _image(other._image),
      _footerObj(other._footerObj),
      _upperHint(other._upperHint),
      _lowerHint(other._lowerHint),
      _group(other._group) {}

// A missing text and a blank one both hide the holder. For example, a value of " " is written to
// the label, but Shows answers false and the holder goes off.
void PopupMenu::Follow(const std::shared_ptr<Mirel::Localization::IRxLocale>& text,
                       const Engine::Ref<Engine::MeshTextLabel>& label, const Engine::Ref<Engine::GameObject>& holder) {
    if (!text) {
        if (label) label->SetText("");
        if (holder) holder->SetActive(false);
        return;
    }
    m_texts.push_back(text);
    m_textSubscriptions.push_back(text->Subscribe([label, holder](const std::string& value) {
        if (label) label->SetText(value);
        if (holder) holder->SetActive(Shows(value));
    }));
}

void PopupMenu::OnIniting(std::shared_ptr<Data::Content::PopupContentData> data) {
    // Without data the widgets stay as they were authored.
    if (!data) return;
    data->Init();
    if (_content) {
        _content->SetAlignment(data->ContentTextAlignment());
        _content->SetEnableAutoSizing(data->FontAutoSize());
        _content->SetFontSize(data->ContentFontSize());
        _content->SetFontStyle(data->ContentFontStyle());
    }
    if (const auto header = data->Header(); header && _header) header->Draw(_header.get(), nullptr);
    Follow(data->Footer(), _footer, _footerObj);
    Follow(data->ContentMessage(), _content, _content ? Engine::Ref<Engine::GameObject>(_content->gameObject()) : nullptr);
    std::shared_ptr<Engine::Sprite> picture = data->ContentImage();
    if (_image) {
        _image->gameObject()->SetActive(picture != nullptr);
        _image->SetSprite(std::move(picture));
    }
    if (_upperHint) _upperHint->Initialize(data->LeftHint(), true);
    if (_lowerHint) _lowerHint->Initialize(data->RightHint(), true);
    // Without a footer the other parts take its room.
    if (!_footer || !Shows(_footer->text())) {
        if (_footerObj) _footerObj->SetActive(false);
        if (_group) _group->SetChildForceExpandHeight(true);
    }
}

void PopupMenu::OnSetContext(std::shared_ptr<UIContext> context) { _input = context ? context->UIInput() : nullptr; }

void PopupMenu::Activate() {
    // A second Activate returns here, so each handler is added once.
    if (!_input || _subscribed) return;
    _input->Submit.Add({this, &PopupMenu::OnSubmit});
    _input->Cancel.Add({this, &PopupMenu::OnCancel});
    _subscribed = true;
}

void PopupMenu::Deactivate(Mirel::UI::Data::DeactivateMode) { Unsubscribe(); }

void PopupMenu::Unsubscribe() {
    // Deactivate followed by disposal removes the handlers only the first time.
    if (!_input || !_subscribed) return;
    _input->Submit.Remove({this, &PopupMenu::OnSubmit});
    _input->Cancel.Remove({this, &PopupMenu::OnCancel});
    _subscribed = false;
}

void PopupMenu::OnSubmit() {
    if (_data) _data->Submit();
}

void PopupMenu::OnCancel() {
    if (_data) _data->Cancel();
}

// The texts have their sizes only once the frame has drawn them.
Base::Routine PopupMenu::OnShowing() {
    co_yield Base::WaitForEndOfFrame{};
    if (_group) {
        // The heights have to be calculated before SetLayoutVertical places the children by them.
        _group->CalculateLayoutInputVertical();
        _group->SetLayoutVertical();
    }
}

Base::Routine PopupMenu::OnHiding() { co_yield Base::NextFrame{}; }

}  // namespace Vitrel::UI
