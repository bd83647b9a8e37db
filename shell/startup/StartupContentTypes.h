#pragma once

namespace Vitrel {

// The first scene's start-up and splash components and the splash cards.
void RegisterStartupContentTypes();

}  // namespace Vitrel
