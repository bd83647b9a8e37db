#pragma once
// Finding and ending the running cinematics, shared by the stop and skip
// actions.
namespace Vitrel::Gameplay {
class Cinematic;
class Cinematic2;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI::Actions {

// The live intro or outro, or null.
Gameplay::Cinematic* FindIntro();
Gameplay::Cinematic2* FindOutro();
// Destroys the object of the live intro; false when there is none.
bool DestroyIntro();
// Destroys the object of the live outro, first marking it so that its
// listeners stop (`breakPipeline`) or go on; false when there is none.
bool DestroyOutro(bool breakPipeline);

}  // namespace Vitrel::UI::Actions
