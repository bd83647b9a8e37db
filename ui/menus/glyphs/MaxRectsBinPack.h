#pragma once
// Packs rectangles into one bin with the MaxRects method: the bin's free
// space is kept as the list of maximal free rectangles (they may overlap),
// each new rectangle goes where the chosen rule scores best, and every free
// rectangle it overlaps is split around it.
#include <vector>

namespace Vitrel::UI {

class MaxRectsBinPack {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
    };

    enum class FreeRectChoiceHeuristic {
        // Against the free rectangle whose shorter leftover side is smallest.
        RectBestShortSideFit = 0,
        // Against the one whose longer leftover side is smallest.
        RectBestLongSideFit = 1,
        // Into the smallest free rectangle it fits.
        RectBestAreaFit = 2,
        // As low as possible, then as far left (Tetris placement).
        RectBottomLeftRule = 3,
        // Where it touches the most edge of the bin and of placed rectangles.
        RectContactPointRule = 4,
    };

    MaxRectsBinPack() = default;
    MaxRectsBinPack(int width, int height, bool rotations = true) { Init(width, height, rotations); }

    // Empties the bin: one free rectangle of its whole size.
    void Init(int width, int height, bool rotations = true);

    // The placed rectangle (width and height swapped when it was turned), or
    // a rectangle of height 0 when it fits nowhere. Sizes below 1 never fit.
    Rect Insert(int width, int height, FreeRectChoiceHeuristic method);

    // Used area over the bin's area; 0 for an empty bin size.
    float Occupancy() const;

    int BinWidth() const { return m_binWidth; }
    int BinHeight() const { return m_binHeight; }
    bool AllowRotations() const { return m_allowRotations; }
    const std::vector<Rect>& UsedRectangles() const { return m_usedRectangles; }
    const std::vector<Rect>& FreeRectangles() const { return m_freeRectangles; }

private:
    // Each finder returns the best position and its two scores (lower is
    // better); a height of 0 means nothing fits.
    Rect FindPositionForNewNodeBottomLeft(int width, int height, int& bestY, int& bestX) const;
    // Best short side fit, or with `longSideFirst` best long side fit: the
    // leftover sides compared in that order.
    Rect FindPositionForNewNodeSideFit(int width, int height, bool longSideFirst, int& bestShort, int& bestLong) const;
    Rect FindPositionForNewNodeBestAreaFit(int width, int height, int& bestArea, int& bestShort) const;
    Rect FindPositionForNewNodeContactPoint(int width, int height, int& bestContactScore) const;
    int ContactPointScoreNode(int x, int y, int width, int height) const;

    void PlaceRect(const Rect& node);
    // Adds the parts of `freeNode` outside `usedNode`; false when they do
    // not overlap (the free rectangle stays as it is).
    bool SplitFreeNode(const Rect& freeNode, const Rect& usedNode);
    // Drops every free rectangle that lies inside another.
    void PruneFreeList();

    int m_binWidth = 0;
    int m_binHeight = 0;
    bool m_allowRotations = false;
    std::vector<Rect> m_usedRectangles;
    std::vector<Rect> m_freeRectangles;
};

}  // namespace Vitrel::UI
