#include "ui/screens/generic/GenericScreen.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void GenericScreen::DoAction(const std::string& name) {
    if (!m_contentData) return;
    const Data::Content::GenericContentData::ActionSet* set = m_contentData->GetActionSet(name);
    // Content that forgot a name its template uses: say which, and let the
    // press do nothing rather than fail.
    if (!set) {
        Engine::Debug::LogWarning("GenericScreen " + gameObject()->name() + ": the content has no action set named \"" +
                                  name + "\"");
        return;
    }
    set->Do();
}

}  // namespace Vitrel::UI
