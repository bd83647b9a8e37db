#pragma once
// What a screen reads of its content: hints, entries, the selected entry, the
// header and the message text, and the three runners input triggers. It is
// the controller data the manager hands to a screen, and the focus rule's
// view of the content on top (pausing it).
#include <memory>
#include <vector>

#include "input/IUIContentData.h"
#include "localisation/IRxLocale.h"
#include "ui/screens/framework/IUIControllerData.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Data::Content {

class IUIContentHeader;

class IUIContentData : public Mirel::UI::Data::IUIControllerData, public Vitrel::Input::IUIContentData {
public:
    virtual std::shared_ptr<IUIItemData> LeftHint() const = 0;
    virtual std::shared_ptr<IUIItemData> RightHint() const = 0;
    virtual std::vector<std::shared_ptr<IUIItemData>> Items() const = 0;
    // Negative: the screen picks its own first entry.
    virtual int SelectedIndex() const = 0;
    virtual std::shared_ptr<IUIContentHeader> Header() const = 0;
    virtual std::shared_ptr<Mirel::Localization::IRxLocale> Text() const = 0;
    virtual void Submit() = 0;
    virtual void Cancel() = 0;
};

}  // namespace Vitrel::UI::Data::Content
