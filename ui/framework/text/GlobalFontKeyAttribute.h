#pragma once
// Marks a string field as holding a global font key, so that authoring tools
// can offer the font list's keys. It carries no data.

namespace Corvane::UI {

struct GlobalFontKeyAttribute {};

}  // namespace Corvane::UI
