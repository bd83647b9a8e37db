/*
 * Plain record of one raycast hit: what was hit, by which raycaster, where and in what order.
 */
#pragma once
// One hit of a pointer raycast.
#include "engine/runtime/Vector3.h"

namespace Engine {

class BaseRaycaster;
class GameObject;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    // A default-built result has neither pointer, so it stands for nothing hit.
    bool isValid() const { return module != nullptr && gameObject != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace Engine
