/*
 * Has each of the two classes named SmartTextInputField, the plain one and the one in Vitrel,
 * register its own content.
 */
#include "ui/framework/input/InputContentTypes.h"

#include "engine/content/ContentType.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"

namespace Corvane::UI {

void RegisterInputContentTypes() {
    SmartTextInputField::RegisterContent();
    Vitrel::SmartTextInputField::RegisterContent();
}

}  // namespace Corvane::UI
