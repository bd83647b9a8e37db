#pragma once
// The unpause countdown's content: generic content with nothing of its own;
// the countdown runs its fixed action-set names.
#include "ui/screens/data/GenericContentData.h"

namespace Vitrel::UI::Data::Content {

class UnpauseCountdownContentData : public GenericContentData {
public:
    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Data::Content
