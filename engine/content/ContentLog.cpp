/*
 * Forwards content errors and warnings to the Debug log, adding nothing to the text.
 */
#include "engine/content/ContentLog.h"

#include "engine/runtime/Debug.h"

namespace Engine::ContentLog {

void Error(std::string_view message) { Debug::LogError(message); }
void Warning(std::string_view message) { Debug::LogWarning(message); }

}  // namespace Engine::ContentLog
