#pragma once
// Setting the texts of a popup's embedded screen data before it is pushed:
// the header's key and the content's text key.
#include <memory>
#include <string>

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

// Data without content leaves nothing to set; a content without a header
// keeps its text only.
void SetPopupTexts(const std::shared_ptr<Data::UIViewData>& data, const std::string& header, const std::string& text);

}  // namespace Vitrel::UI::Actions
