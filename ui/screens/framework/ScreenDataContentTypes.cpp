/*
 * Registers the screen data's two enums and then its classes. The enum names come from ToString,
 * so a name added there reaches content without a second list.
 */
#include "ui/screens/framework/ScreenDataContentTypes.h"

#include <string>

#include "engine/content/ContentRegistry.h"
#include "ui/screens/framework/DeepLinkingHandler.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/ModalType.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI {

namespace {
// An enum's authored names are the names its ToString gives; values without
// a name are written as numbers.
template <typename E>
void RegisterNamesOf(const char* typeName) {
    Engine::ContentRegistry::EnumNames names;
    // The scan covers every value of a one-byte enum such as ModalType; a name on a larger value
    // would not be found.
    for (int value = 0; value <= 255; ++value) {
        std::string name = ToString(static_cast<E>(value));
        // ToString answers unnamed values with their number. ModalType 1 gives "Popup" and is
        // kept; 3 gives "3" and is skipped.
        if (name != std::to_string(value)) names.emplace_back(std::move(name), value);
    }
    Engine::ContentRegistry::AddEnum(typeid(E), typeName, std::move(names));
}
}  // namespace

void RegisterScreenDataContentTypes() {
    RegisterNamesOf<Mirel::UI::Data::ModalType>("Mirel.UI.Data.ModalType");
    RegisterNamesOf<Data::VitrelUIId>("Vitrel.UI.Data.VitrelUIId");
    Data::Content::UIContentData::Register();
    Data::Content::MenuHeader::Register();
    Data::UIViewData::Register();
    Data::DeepLinkingHandler::Register();
    Data::UIData::Register();
}

}  // namespace Vitrel::UI
