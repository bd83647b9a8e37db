#include "ui/framework/text/MeshTextLineShaper.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/MeshTextLabel.h"
#include "ui/framework/BidiContext.h"
#include "ui/framework/BidiEmbedding.h"
#include "ui/framework/BidiLineReordering.h"
#include "ui/framework/UnicodeData.h"

namespace Corvane::UI {

namespace {
// Below Hebrew nothing is right-to-left or shaped: scores, times and Latin
// names take the short way.
bool PlainLine(std::u16string_view line) {
    return std::all_of(line.begin(), line.end(), [](char16_t c) { return c < 0x0590; });
}
}  // namespace

void MeshTextLineShaper::ShapeLine(std::u16string_view line, Engine::MeshTextShapedLine& shaped) {
    shaped.Clear();
    if (PlainLine(line)) {
        for (size_t i = 0; i < line.size(); ++i) shaped.Add(line[i], static_cast<int>(i));
        return;
    }
    // Labels are laid out on the main thread only, one line at a time.
    static BidiContext s_context(64);
    static std::vector<int> s_skipped;
    static std::vector<int> s_kept;
    static std::vector<std::pair<int, bool>> s_order;
    BidiEmbedding::ProcessRTL(line, Localisation::BidiMode::DetectFromText, true, s_context);

    // A ligature leaves its second half as a removed unit: no glyph.
    s_skipped.clear();
    s_kept.clear();
    for (int i = 0; i < s_context.Length; ++i) {
        if (s_context.Text[static_cast<size_t>(i)] == UnicodeData::NonChar)
            s_skipped.push_back(i);
        else
            s_kept.push_back(i);
    }
    BidiLineReordering::ResolveDisplayOrder({&s_context, 0, s_context.Length}, s_context.GetParagraphLevel(0),
                                            s_skipped, s_order);
    for (const auto& [position, reversed] : s_order) {
        (void)reversed;
        const int source = s_kept[static_cast<size_t>(position)];
        shaped.Add(s_context.Text[static_cast<size_t>(source)], source);
    }
}

void MeshTextLineShaper::Install() { Engine::MeshTextLabel::SetLineHook(&MeshTextLineShaper::ShapeLine); }

}  // namespace Corvane::UI
