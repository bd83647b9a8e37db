#pragma once
// The darkenator's dim: its colour over the whole of its rectangle except
// where an active hole child lies. A box hole leaves its rectangle clear; a
// circle hole leaves the ellipse inside its rectangle clear. The holes are
// marked by TutorialDimHole on child objects of the dim.
#include <vector>

#include "engine/runtime/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace Corvane::Tutorial {

class TutorialDimHole : public Engine::Cloneable<TutorialDimHole> {
public:
    bool IsCircle() const { return m_circle; }

    static void RegisterContentType();

    bool m_circle = false;
};

class TutorialDimGraphic : public Engine::MaskableGraphic {
public:
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new TutorialDimGraphic(*this));
    }

    // Rebuilds the mesh when a hole was shown, hidden, moved or resized.
    void LateUpdate() override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

    static void RegisterContentType();

    TutorialDimGraphic() = default;

protected:
    TutorialDimGraphic(const TutorialDimGraphic& other) : Engine::MaskableGraphic(other) {}

private:
    struct Hole {
        Engine::Rect rect;  // in the dim's local space
        bool circle = false;
        bool operator==(const Hole&) const = default;
    };
    std::vector<Hole> ActiveHoles() const;

    std::vector<Hole> m_drawnHoles;
};

}  // namespace Corvane::Tutorial
