#pragma once
// How a saved document becomes text and back: the start-up contract, seen
// from the saving code, with the type descriptions its templates need.
#include "platform/saving/SavedType.h"
#include "shell/startup/ServiceContracts.h"

namespace Vitrel::Gameplay {

using ISerializer = ::Vitrel::ISerializer;

}  // namespace Vitrel::Gameplay
