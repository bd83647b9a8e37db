/*
 * Narrows the start-up's UI data to the screen data root and forwards it to the other Init.
 */
#include "ui/screens/framework/IUIManager.h"

#include <typeinfo>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Mirel::UI {

void IUIManager::Init(std::shared_ptr<::Vitrel::IUIData> data, Engine::Transform* root) {
    std::shared_ptr<Data::IUIData> screens = std::dynamic_pointer_cast<Data::IUIData>(data);
    // Null data passes on as null; a non-null object of another type throws.
    if (data && !screens) {
        const ::Vitrel::IUIData& given = *data;
        throw Base::ArgumentException(
            Base::Format("The UI data handed to the screen manager holds no screens ({0})", typeid(given).name()));
    }
    Init(std::move(screens), root);
}

}  // namespace Mirel::UI
