#pragma once
// Registers the saved types of this library (the settings and controls
// documents) with the serializer's type registry. Called once at start-up
// with the content types.
namespace Vitrel::Saving {

void RegisterSavingTypes();

}  // namespace Vitrel::Saving
