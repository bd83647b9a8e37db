#pragma once
// The plain second-generation screen: its widgets' submit names pick the
// content's named action sets.
#include <string>

#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class GenericScreen : public Engine::Cloneable<GenericScreen, AGenericScreen<Data::Content::GenericContentData>> {
protected:
    void DoAction(const std::string& name) override;
};

}  // namespace Vitrel::UI
