/*
 * Registers float getter and setter pairs under the names clips use, splitting vectors and colours
 * into one property per component. The setter of a split property reads the whole value, replaces
 * one component and writes it back through the object's own setter, so the others keep their
 * current values.
 */
#include "engine/ui/UIAnimatedProperties.h"

#include "engine/runtime/AnimatedProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

using Vector2Get = Vector2 (RectTransform::*)() const;
using Vector2Set = void (RectTransform::*)(Vector2);

// With a size of (100, 50), writing 30 to ".x" calls set({30, 50}). The lambdas capture the member
// pointers by value, so they stay valid after this call returns.
void RegisterVector2(const std::string& name, Vector2Get get, Vector2Set set) {
    AnimatedProperties::Register<RectTransform>(
        name + ".x", [get](RectTransform& t) { return (t.*get)().x; },
        [get, set](RectTransform& t, float v) { (t.*set)({v, (t.*get)().y}); });
    AnimatedProperties::Register<RectTransform>(
        name + ".y", [get](RectTransform& t) { return (t.*get)().y; },
        [get, set](RectTransform& t, float v) { (t.*set)({(t.*get)().x, v}); });
}

void RegisterColor(const std::string& name, float Color::*channel) {
    AnimatedProperties::Register<Graphic>(
        name, [channel](Graphic& g) { return g.color().*channel; },
        [channel](Graphic& g, float v) {
            // Works on a local colour, so SetColor gets all four channels in one call.
            Color c = g.color();
            c.*channel = v;
            g.SetColor(c);
        });
}

}  // namespace

void RegisterUIAnimatedProperties() {
    AnimatedProperties::Register<CanvasGroup>(
        "m_Alpha", [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
    RegisterColor("m_Color.r", &Color::r);
    RegisterColor("m_Color.g", &Color::g);
    RegisterColor("m_Color.b", &Color::b);
    RegisterColor("m_Color.a", &Color::a);
    RegisterVector2("m_AnchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    RegisterVector2("m_SizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    RegisterVector2("m_Pivot", &RectTransform::pivot, &RectTransform::SetPivot);
}

}  // namespace Engine::UI
