#include "ui/framework/BidiLineReordering.h"

#include <algorithm>

#include "ui/framework/UnicodeData.h"

namespace Corvane::UI {

std::vector<int8_t> BidiLineReordering::s_lineEmbeddingLevels;
std::vector<BidiLineReordering::LevelRun> BidiLineReordering::s_levelRuns;

void BidiLineReordering::ResolveDisplayOrder(const BidiContextSegment& line, int8_t paragraphLevel,
                                             const std::vector<int>& skipList,
                                             std::vector<std::pair<int, bool>>& displayOrder) {
    displayOrder.clear();
    s_levelRuns.clear();
    s_lineEmbeddingLevels.clear();
    const BidiContext& context = *line.Context;
    // A line reaching past the resolved text is cut to it.
    const int start = std::max(line.Start, 0);
    const int end = std::min(line.End, context.Length);
    if (end <= start) return;

    // Kept units' levels, with rule L1 applied on the way: segment and
    // paragraph separators, and whitespace at the end of the line, go back
    // to the paragraph level together with the whitespace before them. L1
    // looks at the units' own classes, not the resolved types.
    const UnicodeData& data = UnicodeData::Instance();
    size_t pending = 0;
    int whitespaceBefore = 0;
    for (int i = start; i < end; ++i) {
        while (pending < skipList.size() && skipList[pending] < i) ++pending;
        if (pending < skipList.size() && skipList[pending] == i) {
            ++pending;
            continue;
        }
        s_lineEmbeddingLevels.push_back(context.EmbeddingLevels[i]);
        const BidiType type = data.GetBidiType(context.Text[i]);
        if (type == BidiType::S || type == BidiType::B || (i == end - 1 && type == BidiType::WS)) {
            const size_t last = s_lineEmbeddingLevels.size() - 1;
            for (size_t k = last - static_cast<size_t>(whitespaceBefore); k <= last; ++k) {
                s_lineEmbeddingLevels[k] = paragraphLevel;
            }
            whitespaceBefore = 0;
        } else if (type == BidiType::WS) {
            ++whitespaceBefore;
        } else {
            whitespaceBefore = 0;
        }
    }

    // Rule L2 as one walk: at even depths forward, at odd depths backward; a
    // unit of higher level opens the run that starts there, and the rest of
    // the current range waits on the stack. Removed units (level -1) are
    // shown at the depth of the range the walk meets them in.
    const std::vector<int8_t>& levels = s_lineEmbeddingLevels;
    const auto bounds = [&](int k, int depth) { return levels[static_cast<size_t>(k)] != -1 && levels[static_cast<size_t>(k)] <= depth; };
    int depth = 0;
    int lo = 0;
    int hi = static_cast<int>(levels.size());
    int p = lo;
    while (true) {
        const bool forward = (depth & 1) == 0;
        if (forward ? p < hi : p >= lo) {
            if (!(levels[static_cast<size_t>(p)] > depth)) {
                displayOrder.emplace_back(p, !forward);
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
}

}  // namespace Corvane::UI
