#pragma once
// Walks what a canvas draws, in draw order: its graphics in hierarchy order
// (parents before children, siblings in order), taking in nested canvases
// that do not sort on their own. Each graphic's canvas renderer gets its
// position in that order as its depth.
#include <functional>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class GameObject;

class CanvasHierarchy {
public:
    struct Visit {
        Graphic* graphic;
        int depth;
    };
    // Graphics of the active, enabled objects under `canvas`, numbered from 0.
    static void Collect(Canvas* canvas, std::vector<Visit>& out);
    // Numbers the renderers of `canvas` and everything it draws inline.
    static void AssignDepths(Canvas* canvas);
};

}  // namespace Engine
