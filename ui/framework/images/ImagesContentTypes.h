#pragma once
// Registers the image graphics and the image content fitter with content,
// once at start-up, so screens author them in templates.
namespace Corvane::UI {

void RegisterImagesContentTypes();

}  // namespace Corvane::UI
