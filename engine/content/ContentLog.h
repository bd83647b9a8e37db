#pragma once
// Where the content module reports problems: the engine's log output.
#include <string_view>

namespace Engine::ContentLog {

void Error(std::string_view message);
void Warning(std::string_view message);

}  // namespace Engine::ContentLog
