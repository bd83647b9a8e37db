#include "platform/sdk/SdkContentTypes.h"

#include <mutex>

#include "platform/sdk/SdkProvider.h"

namespace Lumora::Games {

void RegisterContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] { SdkProvider::RegisterContent(); });
}

}  // namespace Lumora::Games
