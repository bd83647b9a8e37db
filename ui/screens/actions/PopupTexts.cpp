/*
 * Fills in the text and header of a popup's content, each as far as it exists.
 */
#include "ui/screens/actions/PopupTexts.h"

#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

void SetPopupTexts(const std::shared_ptr<Data::UIViewData>& data, const std::string& header, const std::string& text) {
    Data::Content::UIContentData* content = data ? data->ContentData().get() : nullptr;
    if (!content) return;
    content->SetTextField(text);
    // A header that is missing or not a MenuHeader fails the cast and stays as it is.
    if (auto menuHeader = std::dynamic_pointer_cast<Data::Content::MenuHeader>(content->Header()))
        menuHeader->SetText(header);
}

}  // namespace Vitrel::UI::Actions
