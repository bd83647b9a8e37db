#pragma once

namespace Vitrel::Gameplay {

// The gameplay resources' content types; called once by
// RegisterDataContentTypes.
void RegisterResourcesContentTypes();

}  // namespace Vitrel::Gameplay
