#include "ui/framework/BidiLineReordering.h"

#include <algorithm>

#include "ui/framework/UnicodeData.h"

namespace Corvane::UI {

std::vector<int8_t> BidiLineReordering::s_lineEmbeddingLevels;
std::vector<BidiLineReordering::LevelRun> BidiLineReordering::s_levelRuns;

void BidiLineReordering::ResolveDisplayOrder(const BidiContextSegment& line, int8_t paragraphLevel,
                                             const std::vector<int>& skipList,
                                             std::vector<std::pair<int, bool>>& displayOrder) {
    s_levelRuns.clear();
    s_lineEmbeddingLevels.clear();
    const BidiContext& context = *line.Context;
    // A line reaching past the resolved text is cut to it.
    const int start = std::max(line.Start, 0);
    const int end = std::min(line.End, context.Length);
    if (end <= start) {
        displayOrder.clear();
        return;
    }

    // Kept units' levels, with rule L1 applied on the way: segment and
    // paragraph separators, and whitespace at the end of the line, go back
    // to the paragraph level together with the whitespace before them. L1
    // looks at the units' own classes, not the resolved types. The loops
    // write through plain pointers into lists sized up front: one-byte
    // stores through a vector would make the compiler reload every list's
    // bounds after each one.
    const UnicodeData& data = UnicodeData::Instance();
    const char16_t* text = context.Text.data();
    const int8_t* resolved = context.EmbeddingLevels.data();
    const int* skip = skipList.data();
    const size_t skipCount = skipList.size();
    s_lineEmbeddingLevels.resize(static_cast<size_t>(end - start));
    int8_t* levels = s_lineEmbeddingLevels.data();
    size_t pending = 0;
    int whitespaceBefore = 0;
    int kept = 0;
    for (int i = start; i < end; ++i) {
        while (pending < skipCount && skip[pending] < i) ++pending;
        if (pending < skipCount && skip[pending] == i) {
            ++pending;
            continue;
        }
        levels[kept] = resolved[i];
        const BidiType type = data.GetBidiType(text[i]);
        if (type == BidiType::S || type == BidiType::B || (i == end - 1 && type == BidiType::WS)) {
            for (int k = kept - whitespaceBefore; k <= kept; ++k) levels[k] = paragraphLevel;
            whitespaceBefore = 0;
        } else if (type == BidiType::WS) {
            ++whitespaceBefore;
        } else {
            whitespaceBefore = 0;
        }
        ++kept;
    }
    s_lineEmbeddingLevels.resize(static_cast<size_t>(kept));
    levels = s_lineEmbeddingLevels.data();

    // Rule L2 as one walk: at even depths forward, at odd depths backward; a
    // unit of higher level opens the run that starts there, and the rest of
    // the current range waits on the stack. Removed units (level -1) are
    // shown at the depth of the range the walk meets them in. Every kept
    // unit is shown once.
    // Grown only: the list is overwritten, and cut to what was shown.
    if (displayOrder.size() < static_cast<size_t>(kept)) displayOrder.resize(static_cast<size_t>(kept));
    std::pair<int, bool>* out = displayOrder.data();
    int shown = 0;
    const auto bounds = [levels](int k, int depth) { return levels[k] != -1 && levels[k] <= depth; };
    int depth = 0;
    int lo = 0;
    int hi = kept;
    int p = lo;
    while (true) {
        const bool forward = (depth & 1) == 0;
        if (forward ? p < hi : p >= lo) {
            if (!(levels[p] > depth)) {
                out[shown++] = {p, !forward};
                p += forward ? 1 : -1;
                continue;
            }
            if (forward) {
                int q = p;
                while (q < hi && !bounds(q, depth)) ++q;
                s_levelRuns.push_back({q, hi});
                lo = p;
                hi = q;
                p = hi - 1;
            } else {
                int q = p;
                while (q >= lo && !bounds(q, depth)) --q;
                s_levelRuns.push_back({lo, q + 1});
                lo = q + 1;
                hi = p + 1;
                p = lo;
            }
            ++depth;
            continue;
        }
        if (s_levelRuns.empty()) break;
        const LevelRun rest = s_levelRuns.back();
        s_levelRuns.pop_back();
        --depth;
        lo = rest.Start;
        hi = rest.End;
        p = (depth & 1) == 0 ? lo : hi - 1;
    }
    displayOrder.resize(static_cast<size_t>(shown));
}

}  // namespace Corvane::UI
