#include "platform/profiles/ProfileDocuments.h"

namespace Vitrel {

void ReloadProfileDocuments(Services&) {}

void DestroyTutorialObjects() {}

}  // namespace Vitrel
