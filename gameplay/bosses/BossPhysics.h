#pragma once
// The fights' one process-wide physics setting: the solver's maximum
// angular correction. A fight that needs another value writes it when its
// controlling behaviour is built and writes its removal value when that
// behaviour goes; nothing puts the project's default back, so the value a
// fight leaves stays until the next fight writes its own.
namespace Vitrel::Gameplay::Bosses {

// Writes the setting (degrees) and logs the change.
void WriteMaxAngularCorrection(float degrees);

}  // namespace Vitrel::Gameplay::Bosses
