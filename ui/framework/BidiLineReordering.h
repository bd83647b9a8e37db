#pragma once
// The visual order of one laid-out line from the resolved embedding levels:
// trailing whitespace and segment separators reset to the paragraph level,
// then the runs of higher levels reversed, innermost first. Not re-entrant:
// the scratch lists are shared.
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/framework/BidiContext.h"

namespace Corvane::UI {

class BidiLineReordering {
public:
    struct LevelRun {
        int Start = 0;
        int End = 0;  // exclusive
    };

    // `line` is [Start, End) of a resolved context; `skipList` holds absolute
    // indexes in ascending order to leave out (units without a glyph).
    // `displayOrder` receives, left to right, each kept unit's position among
    // the line's kept units and whether it reads reversed.
    static void ResolveDisplayOrder(const BidiContextSegment& line, int8_t paragraphLevel,
                                    const std::vector<int>& skipList, std::vector<std::pair<int, bool>>& displayOrder);

private:
    static std::vector<int8_t> s_lineEmbeddingLevels;
    static std::vector<LevelRun> s_levelRuns;
};

}  // namespace Corvane::UI
