#include "platform/sdk/LmLog.h"

#include "engine/runtime/Debug.h"

void LmLog::Log(std::string_view message) { Engine::Debug::Log(message); }
