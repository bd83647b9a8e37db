/*
 * Turns a child count, a cell size and a constraint into column and row counts, first to report
 * the group's size and then to place the cells. The horizontal input step must run first: it alone
 * calls the base class's version. The vertical input step of a flexible grid reads the group's
 * width, so that width has to be settled by then. SetCellsAlongAxis sizes the children on its
 * horizontal call and positions them on both axes on its vertical call.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 2 rows give 3.5 and so 4 columns. The 0.001
        // keeps a float error just above a whole number from adding a column; 6 children in 2 rows
        // still give 3.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
        // have a root of about 2.65, hence 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(m_Padding.horizontal());
    // Each column brings one spacing, and the one after the last is taken off: 3 columns of 100
    // with spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                          pad + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        float width = rectTransform()->rect().width;
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - m_Padding.horizontal() + m_Spacing.x + 0.001f) /
                                                                 (m_CellSize.x + m_Spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    // Minimum and preferred height are the same, since the row count is already fixed here.
    float minSpace = m_Padding.vertical() + (m_CellSize.y + m_Spacing.y) * minRows - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes are set in the horizontal step, positions in the vertical one.
        for (RectTransform* child : children) {
            m_Tracker.Add(this, child, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                           DrivenTransformProperties::SizeDelta);
            // Anchors the child to the parent's upper left corner and gives it the cell size; its
            // position and pivot are passed through unchanged until the vertical call.
            child->SetAnchorsAndOffsets(Vector2::up(), Vector2::up(), child->anchoredPosition(), m_CellSize,
                                        child->pivot());
        }
        return;
    }
    // Both width and height are needed from here on, which is why positions on both axes wait for
    // the vertical call.
    Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // Adding one gap to the space makes up for the last cell having none after it: 350 wide
        // with cells of 100 and gaps of 10 gives 360 / 110, so 3 cells. At least one cell is
        // returned, and a step of zero or less counts as unlimited, which avoids dividing by it.
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0.0f) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(r.width - m_Padding.horizontal(), m_CellSize.x, m_Spacing.x);
        cellCountY = fit(r.height - m_Padding.vertical(), m_CellSize.y, m_Spacing.y);
    }
    // The corner's value packs two bits: the low one means right, the high one means lower.
    // LowerLeft is 2, so x is 0 and y is 1.
    int cornerX = static_cast<int>(m_StartCorner) % 2;
    int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // std::clamp needs its upper bound to be no less than its lower one, so an empty group must
    // count as 1.
    int safeCount = std::max(count, 1);
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The used block is cut down to the cells really filled, so that alignment works on what
        // is visible: 2 children with room for 5 columns make a block 2 wide.
        actualX = std::clamp(cellCountX, 1, safeCount);
        actualY = std::clamp(cellCountY, 1, std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeCount);
        actualX = std::clamp(cellCountX, 1, std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    }
    Vector2 required{actualX * m_CellSize.x + (actualX - 1) * m_Spacing.x,
                     actualY * m_CellSize.y + (actualY - 1) * m_Spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_StartAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the used block: with 3 columns, index 0 becomes 2 and the first
        // child lands on the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (m_CellSize.x + m_Spacing.x) * px, m_CellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (m_CellSize.y + m_Spacing.y) * py, m_CellSize.y);
    }
}

}  // namespace Engine
