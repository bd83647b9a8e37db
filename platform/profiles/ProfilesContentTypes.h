#pragma once
// Registers the profile folder's scene components (the forced-upgrade alert).

namespace Vitrel {

void RegisterProfilesContentTypes();

}  // namespace Vitrel
