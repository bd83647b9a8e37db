/*
 * Places rectangles one at a time and keeps the free list ready for the next call. Insert asks the
 * finder of the chosen rule for a position; the finders are const and report failure through a
 * height of 0, so a failed insert leaves the bin unchanged. A found position goes to PlaceRect,
 * which splits, prunes and then records the node. The free list must cover all unused space, since
 * the finders look nowhere else.
 */
#include "ui/menus/glyphs/MaxRectsBinPack.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Vitrel::UI {

namespace {

using Rect = MaxRectsBinPack::Rect;

// Shared edges count as inside, so equal rectangles contain each other; PruneFreeList relies on
// this to drop duplicates.
bool IsContainedIn(const Rect& a, const Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

// Length of the overlap of [i1start, i1end] and [i2start, i2end].
int CommonIntervalLength(int i1start, int i1end, int i2start, int i2end) {
    // Intervals that merely touch give 0 through either return; [0, 10] and [6, 14] give 10 - 6 =
    // 4.
    if (i1end < i2start || i2end < i1start) return 0;
    return std::min(i1end, i2end) - std::max(i1start, i2start);
}

}  // namespace

void MaxRectsBinPack::Init(int width, int height, bool rotations) {
    m_binWidth = std::max(width, 0);
    m_binHeight = std::max(height, 0);
    m_allowRotations = rotations;
    m_usedRectangles.clear();
    m_freeRectangles.clear();
    // Negative sizes were clamped to 0 above. A bin without area gets no free rectangle, so
    // nothing can be inserted into it.
    if (m_binWidth > 0 && m_binHeight > 0) m_freeRectangles.push_back({0, 0, m_binWidth, m_binHeight});
}

MaxRectsBinPack::Rect MaxRectsBinPack::Insert(int width, int height, FreeRectChoiceHeuristic method) {
    if (width <= 0 || height <= 0) return {};
    int score1 = INT_MAX;
    int score2 = INT_MAX;
    Rect node;
    switch (method) {
    case FreeRectChoiceHeuristic::RectBestShortSideFit:
        node = FindPositionForNewNodeSideFit(width, height, false, score1, score2);
        break;
    case FreeRectChoiceHeuristic::RectBottomLeftRule:
        node = FindPositionForNewNodeBottomLeft(width, height, score1, score2);
        break;
    case FreeRectChoiceHeuristic::RectContactPointRule:
        node = FindPositionForNewNodeContactPoint(width, height, score1);
        break;
    case FreeRectChoiceHeuristic::RectBestLongSideFit:
        // The score arguments are swapped so that score1 receives the deciding value, here the
        // long side.
        node = FindPositionForNewNodeSideFit(width, height, true, score2, score1);
        break;
    case FreeRectChoiceHeuristic::RectBestAreaFit:
        node = FindPositionForNewNodeBestAreaFit(width, height, score1, score2);
        break;
    }
    if (node.height == 0) return {};
    PlaceRect(node);
    return node;
}

float MaxRectsBinPack::Occupancy() const {
    // Widened before multiplying: a 50000 x 50000 bin has an area of 2,500,000,000, more than a
    // 32-bit int holds.
    const long long binArea = static_cast<long long>(m_binWidth) * m_binHeight;
    if (binArea == 0) return 0.0f;
    long long used = 0;
    for (const Rect& r : m_usedRectangles) used += static_cast<long long>(r.width) * r.height;
    return static_cast<float>(static_cast<double>(used) / static_cast<double>(binArea));
}

void MaxRectsBinPack::PlaceRect(const Rect& node) {
    // Split against the list as it was: the pieces appended here lie outside
    // the node already.
    size_t count = m_freeRectangles.size();
    // count covers the old entries that remain. An erase moves the next one into slot i, so i
    // stays and count shrinks; the new pieces lie from count onwards and are not visited.
    for (size_t i = 0; i < count;) {
        if (SplitFreeNode(m_freeRectangles[i], node)) {
            m_freeRectangles.erase(m_freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
        } else {
            ++i;
        }
    }
    // Pieces cut from different free rectangles can lie inside one another, so pruning waits until
    // all splits are done.
    PruneFreeList();
    m_usedRectangles.push_back(node);
}

Rect MaxRectsBinPack::FindPositionForNewNodeBottomLeft(int width, int height, int& bestY, int& bestX) const {
    Rect best;
    bestY = INT_MAX;
    bestX = INT_MAX;
    for (const Rect& free : m_freeRectangles) {
        if (free.width >= width && free.height >= height) {
            // The score is the far edge in y, not the start. In an empty 100 x 100 bin a 30 x 20
            // rectangle ends at 20 upright and at 30 turned, so it stays upright.
            const int topSideY = free.y + height;
            if (topSideY < bestY || (topSideY == bestY && free.x < bestX)) {
                best = {free.x, free.y, width, height};
                bestY = topSideY;
                bestX = free.x;
            }
        }
        if (m_allowRotations && free.width >= height && free.height >= width) {
            const int topSideY = free.y + width;
            if (topSideY < bestY || (topSideY == bestY && free.x < bestX)) {
                best = {free.x, free.y, height, width};
                bestY = topSideY;
                bestX = free.x;
            }
        }
    }
    return best;
}

Rect MaxRectsBinPack::FindPositionForNewNodeSideFit(int width, int height, bool longSideFirst, int& bestShort,
                                                    int& bestLong) const {
    Rect best;
    bestShort = INT_MAX;
    bestLong = INT_MAX;
    // The calls below check the fit first, so no leftover is negative. For 30 x 20 in a free 100 x
    // 50 the leftovers are 70 and 30 upright, 80 and 20 turned: short side first picks turned (20
    // < 30), long side first picks upright (70 < 80).
    auto consider = [&](const Rect& free, int w, int h) {
        const int leftoverHoriz = std::abs(free.width - w);
        const int leftoverVert = std::abs(free.height - h);
        const int shortFit = std::min(leftoverHoriz, leftoverVert);
        const int longFit = std::max(leftoverHoriz, leftoverVert);
        const bool better = longSideFirst
                                ? longFit < bestLong || (longFit == bestLong && shortFit < bestShort)
                                : shortFit < bestShort || (shortFit == bestShort && longFit < bestLong);
        if (better) {
            best = {free.x, free.y, w, h};
            bestShort = shortFit;
            bestLong = longFit;
        }
    };
    for (const Rect& free : m_freeRectangles) {
        if (free.width >= width && free.height >= height) consider(free, width, height);
        if (m_allowRotations && free.width >= height && free.height >= width) consider(free, height, width);
    }
    return best;
}

Rect MaxRectsBinPack::FindPositionForNewNodeBestAreaFit(int width, int height, int& bestArea,
                                                        int& bestShort) const {
    Rect best;
    bestArea = INT_MAX;
    bestShort = INT_MAX;
    for (const Rect& free : m_freeRectangles) {
        // The same for both orientations, so the short side decides between them: 30 x 20 in 100 x
        // 50 leaves 4400 either way, and turned wins with 20 against 30. If the free rectangle is
        // too small, the value goes unused.
        const int areaFit = free.width * free.height - width * height;
        auto consider = [&](int w, int h) {
            const int shortFit = std::min(std::abs(free.width - w), std::abs(free.height - h));
            if (areaFit < bestArea || (areaFit == bestArea && shortFit < bestShort)) {
                best = {free.x, free.y, w, h};
                bestShort = shortFit;
                bestArea = areaFit;
            }
        };
        if (free.width >= width && free.height >= height) consider(width, height);
        if (m_allowRotations && free.width >= height && free.height >= width) consider(height, width);
    }
    return best;
}

// Adds up the touching edge lengths. In a 100 x 100 bin holding a 30 x 20 rectangle at (0, 0),
// another at (30, 0) scores 30 for the bin edge at y = 0 and 20 for its neighbour's side, 50 in
// all.
int MaxRectsBinPack::ContactPointScoreNode(int x, int y, int width, int height) const {
    int score = 0;
    if (x == 0 || x + width == m_binWidth) score += height;
    if (y == 0 || y + height == m_binHeight) score += width;
    for (const Rect& used : m_usedRectangles) {
        if (used.x == x + width || used.x + used.width == x)
            score += CommonIntervalLength(used.y, used.y + used.height, y, y + height);
        if (used.y == y + height || used.y + used.height == y)
            score += CommonIntervalLength(used.x, used.x + used.width, x, x + width);
    }
    return score;
}

Rect MaxRectsBinPack::FindPositionForNewNodeContactPoint(int width, int height, int& bestContactScore) const {
    Rect best;
    // Higher is better for this rule.
    bestContactScore = -1;
    for (const Rect& free : m_freeRectangles) {
        if (free.width >= width && free.height >= height) {
            const int score = ContactPointScoreNode(free.x, free.y, width, height);
            // The start value of -1 lets a position that touches nothing, with score 0, still be
            // taken. On a tie the earlier candidate stays.
            if (score > bestContactScore) {
                best = {free.x, free.y, width, height};
                bestContactScore = score;
            }
        }
        if (m_allowRotations && free.width >= height && free.height >= width) {
            const int score = ContactPointScoreNode(free.x, free.y, height, width);
            if (score > bestContactScore) {
                best = {free.x, free.y, height, width};
                bestContactScore = score;
            }
        }
    }
    return best;
}

// Cuts up to four full-length strips, which may overlap each other. With 30 x 20 placed at (0, 0)
// in a free 100 x 50, they are 100 x 30 at (0, 20) and 70 x 50 at (30, 0). Sharing just an edge is
// no overlap. A free rectangle that is covered completely yields no strip but still returns true,
// so PlaceRect drops it.
bool MaxRectsBinPack::SplitFreeNode(const Rect& freeNode, const Rect& usedNode) {
    if (usedNode.x >= freeNode.x + freeNode.width || usedNode.x + usedNode.width <= freeNode.x ||
        usedNode.y >= freeNode.y + freeNode.height || usedNode.y + usedNode.height <= freeNode.y)
        return false;
    // Copies: push_back may move the list `freeNode` lives in.
    const Rect free = freeNode;
    if (usedNode.x < free.x + free.width && usedNode.x + usedNode.width > free.x) {
        if (usedNode.y > free.y && usedNode.y < free.y + free.height) {
            Rect piece = free;
            piece.height = usedNode.y - piece.y;
            m_freeRectangles.push_back(piece);
        }
        if (usedNode.y + usedNode.height < free.y + free.height) {
            Rect piece = free;
            piece.y = usedNode.y + usedNode.height;
            piece.height = free.y + free.height - (usedNode.y + usedNode.height);
            m_freeRectangles.push_back(piece);
        }
    }
    if (usedNode.y < free.y + free.height && usedNode.y + usedNode.height > free.y) {
        if (usedNode.x > free.x && usedNode.x < free.x + free.width) {
            Rect piece = free;
            piece.width = usedNode.x - piece.x;
            m_freeRectangles.push_back(piece);
        }
        if (usedNode.x + usedNode.width < free.x + free.width) {
            Rect piece = free;
            piece.x = usedNode.x + usedNode.width;
            piece.width = free.x + free.width - (usedNode.x + usedNode.width);
            m_freeRectangles.push_back(piece);
        }
    }
    return true;
}

void MaxRectsBinPack::PruneFreeList() {
    for (size_t i = 0; i < m_freeRectangles.size();) {
        bool removedI = false;
        for (size_t j = i + 1; j < m_freeRectangles.size();) {
            if (IsContainedIn(m_freeRectangles[i], m_freeRectangles[j])) {
                // The next entry moves into slot i, so the inner loop must stop and the outer one
                // tries i again. Of two equal entries the later one survives.
                m_freeRectangles.erase(m_freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
                removedI = true;
                break;
            }
            if (IsContainedIn(m_freeRectangles[j], m_freeRectangles[i]))
                m_freeRectangles.erase(m_freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
        if (!removedI) ++i;
    }
}

}  // namespace Vitrel::UI
