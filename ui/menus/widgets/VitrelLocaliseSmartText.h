#pragma once
// A text binding on the rich text of the same object.
#include "ui/menus/widgets/SmartTextBinding.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

namespace Vitrel::UI {

class VitrelLocaliseSmartText : public Engine::Cloneable<VitrelLocaliseSmartText, SmartTextBinding<VitrelLocaliseTextBase>> {
public:
    // The smart text's current text becomes the key.
    void SetDefaultKey() override;
};

}  // namespace Vitrel::UI
