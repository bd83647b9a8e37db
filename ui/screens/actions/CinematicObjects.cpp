/*
 * Looks up the live cinematics by type on each call and keeps no pointer to them; ending one
 * destroys its whole game object, not just the component.
 */
#include "ui/screens/actions/CinematicObjects.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/effects/Cinematic.h"

namespace Vitrel::UI::Actions {

Gameplay::Cinematic* FindIntro() { return Engine::FindObjectOfType<Gameplay::Cinematic>(); }

Gameplay::Cinematic2* FindOutro() { return Engine::FindObjectOfType<Gameplay::Cinematic2>(); }

bool DestroyIntro() {
    Gameplay::Cinematic* intro = FindIntro();
    if (!intro) return false;
    Engine::Object::Destroy(intro->gameObject());
    return true;
}

bool DestroyOutro(bool breakPipeline) {
    Gameplay::Cinematic2* outro = FindOutro();
    if (!outro) return false;
    // Set before the destruction is requested. With false the flag is left as it is, not cleared.
    if (breakPipeline) outro->NeedBreakActionPipeline = true;
    Engine::Object::Destroy(outro->gameObject());
    return true;
}

}  // namespace Vitrel::UI::Actions
