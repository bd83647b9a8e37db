#pragma once
// Helpers shared by the masks and the graphics they mask.
#include <vector>

namespace Engine {

class Component;
class IClippable;
class RectMask2D;
class Transform;

class MaskUtilities {
public:
    // Tells the maskable graphics at and below the mask to rebuild their stencil state.
    static void NotifyStencilStateChanged(Component* mask);
    // Tells the clippables at and below the mask to find their clipper again.
    static void Notify2DMaskStateChanged(Component* mask);
    // The nearest canvas above (or at) `start` that is a root or sorts on its own.
    static Transform* FindRootSortOverrideCanvas(Transform* start);
    // Active stencil masks above `transform`, up to and including `stopAfter`.
    static int GetStencilDepth(Transform* transform, Transform* stopAfter);
    static bool IsDescendantOrSelf(Transform* father, Transform* child);
    // The nearest enabled rectangular mask above the clippable's object.
    static RectMask2D* GetRectMaskForClippable(IClippable* clippable);
    // The clipper and every enabled rectangular mask above it, nearest first.
    static void GetRectMasksForClip(RectMask2D* clipper, std::vector<RectMask2D*>& masks);
};

}  // namespace Engine
