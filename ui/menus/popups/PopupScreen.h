#pragma once
// The generic message popup: a header, a message and a touch variant of the
// message (the template decides which of the two shows), with one outcome,
// the content's submit actions.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/PopupContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class PopupScreen : public Engine::Cloneable<PopupScreen, AGenericScreen<Data::Content::PopupContentData>> {
public:
    // Authored.
    Engine::Ref<VitrelLocaliseSmartText> m_header;
    Engine::Ref<VitrelLocaliseSmartText> m_content;
    Engine::Ref<VitrelLocaliseSmartText> m_touchContent;

protected:
    void OnIniting(std::shared_ptr<Data::Content::PopupContentData> data) override;
    // Every submit name has the one outcome.
    void DoAction(const std::string& name) override;
};

}  // namespace Vitrel::UI
