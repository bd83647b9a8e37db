#pragma once
// The tutorial library's and the game tutorial's authored types: tutorials
// and their data file, steps, conditions, targets, views and the runners.

namespace Vitrel::Tutorial {

void RegisterTutorialContentTypes();

}  // namespace Vitrel::Tutorial
