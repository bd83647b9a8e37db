#pragma once
// How a mesh text label hands each of its lines to the game's
// bidirectional reordering and shaping, which live above the engine. The
// hook gets a line in logical order (no line break in it) and answers the
// characters to draw, left to right, each with the index in the line of
// the character it stands for, so that tags (advance, bold, colour) follow
// the characters they were given to. A shaped form may stand for several
// characters (a ligature): the others are simply left out. With no hook set
// a line is drawn as it is.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct MeshTextShapedLine {
    std::u16string glyphs;
    std::vector<int> sources;  // one per glyph: an index into the line

    void Clear() {
        glyphs.clear();
        sources.clear();
    }
    void Add(char16_t glyph, int source) {
        glyphs.push_back(glyph);
        sources.push_back(source);
    }
};

using MeshTextLineHook = std::function<void(std::u16string_view line, MeshTextShapedLine& shaped)>;

}  // namespace Engine
