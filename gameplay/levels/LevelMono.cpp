/*
 * Registers the component's content field and copies the root's pose to and from three members.
 */
#include "gameplay/levels/LevelMono.h"

#include "engine/content/ContentType.h"

namespace Vitrel::Gameplay {

void LevelMono::RegisterContentType() {
    Engine::ContentType<LevelMono>("Vitrel.Gameplay.LevelMono").Field("GameEntities", &LevelMono::GameEntities);
}

void LevelMono::SavePos() {
    preservedPos = transform()->position();
    preservedRot = transform()->rotation();
    preservedScale = transform()->localScale();
}

// Needs an earlier SavePos; without one it applies the members' starting values, such as a scale
// of 1.
void LevelMono::Restore() {
    transform()->SetPosition(preservedPos);
    transform()->SetRotation(preservedRot);
    transform()->SetLocalScale(preservedScale);
}

}  // namespace Vitrel::Gameplay
