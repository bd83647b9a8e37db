#pragma once
// Tints the immediate-mode GUI for as long as the scope lives, then puts the
// colour that was there back, so scopes nest:
//
//     void OnGUI() override {
//         GUIColourScope warning(Engine::Color::red());
//         DrawStatus();
//     }
//
// GUIColourScope sets the tint of everything drawn, GUIContentColourScope
// that of text and icons.
#include "engine/runtime/Color.h"
#include "engine/runtime/GUI.h"

namespace Corvane::Core {

template <Engine::Color (*Get)(), void (*Set)(Engine::Color)>
class GUIColourScopeOf {
public:
    explicit GUIColourScopeOf(Engine::Color colour) : m_prevColour(Get()) { Set(colour); }
    ~GUIColourScopeOf() { Set(m_prevColour); }
    GUIColourScopeOf(const GUIColourScopeOf&) = delete;
    GUIColourScopeOf& operator=(const GUIColourScopeOf&) = delete;

private:
    Engine::Color m_prevColour;
};

using GUIColourScope = GUIColourScopeOf<&Engine::GUI::color, &Engine::GUI::SetColor>;
using GUIContentColourScope = GUIColourScopeOf<&Engine::GUI::contentColor, &Engine::GUI::SetContentColor>;

}  // namespace Corvane::Core
