#pragma once
// Something the event system asks which objects lie under a pointer. The
// enabled raycasters are listed in the order they were enabled.
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual const Camera* eventCamera() const = 0;
    // Higher first among raycasters of the same camera.
    virtual int sortOrderPriority() const { return INT32_MIN; }
    virtual int renderOrderPriority() const { return INT32_MIN; }
    // The raycaster of the outermost canvas; depths compare only under the same one.
    virtual const BaseRaycaster* rootRaycaster() const { return this; }

    void OnEnable() override { s_raycasters.push_back(this); }
    void OnDisable() override { std::erase(s_raycasters, this); }

    static const std::vector<BaseRaycaster*>& GetRaycasters() { return s_raycasters; }

private:
    static inline std::vector<BaseRaycaster*> s_raycasters;
};

}  // namespace Engine
