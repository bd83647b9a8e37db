#include "ui/framework/input/InputContentTypes.h"

#include "engine/content/ContentType.h"
#include "ui/framework/input/SmartTextInputField.h"

namespace Corvane::UI {

void RegisterInputContentTypes() { SmartTextInputField::RegisterContent(); }

}  // namespace Corvane::UI
