/*
 * Holds both tints as plain file-level variables: a setter overwrites the old value, so callers
 * must save it first.
 */
#include "engine/runtime/GUI.h"

namespace Engine {
namespace {
Color s_color = Color::white();
Color s_contentColor = Color::white();
}  // namespace

Color GUI::color() { return s_color; }
void GUI::SetColor(Color colour) { s_color = colour; }
Color GUI::contentColor() { return s_contentColor; }
void GUI::SetContentColor(Color colour) { s_contentColor = colour; }

}  // namespace Engine
