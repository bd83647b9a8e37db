#pragma once
// The orthographic main camera the picture tests look at the playfield
// through: centred on the origin, `pixelsPerUnit` screen pixels to a world
// unit on a screen `screenHeight` pixels high, over a dark background.
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace BrickTest {

inline Engine::Camera* AddPlayCamera(int screenHeight, float pixelsPerUnit) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(screenHeight / 2.0f / pixelsPerUnit);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});
    return camera;
}

}  // namespace BrickTest
