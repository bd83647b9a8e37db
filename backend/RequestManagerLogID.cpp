/*
 * Creates the log category on the first call and returns its kept id afterwards.
 */
#include "backend/RequestManagerLogID.h"

#include "core/Log.h"

namespace Corvane::RequestManager {

int LogID::SERVER_API() {
    static const int id = Core::LogCategories::CreateCategory("SERVER_API");
    return id;
}

}  // namespace Corvane::RequestManager
