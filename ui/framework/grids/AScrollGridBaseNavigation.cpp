// Controller navigation over the grid's cells: from an item's first cell,
// step by step in a direction until a different item is reached, passing
// over empty cells and the other cells of multi-cell items.
#include <stdexcept>

#include "ui/framework/grids/AScrollGridBase.h"

namespace Corvane::UI {

int AScrollGridBase::FindIndexOnUp(int fromIndex, bool wrapAround) {
    return FindNextObjIndex(fromIndex, Direction::Up, wrapAround ? WrapAround::SameRowOrColumn : WrapAround::None);
}
int AScrollGridBase::FindIndexOnDown(int fromIndex, bool wrapAround) {
    return FindNextObjIndex(fromIndex, Direction::Down, wrapAround ? WrapAround::SameRowOrColumn : WrapAround::None);
}
int AScrollGridBase::FindIndexOnLeft(int fromIndex, bool wrapAround) {
    return FindNextObjIndex(fromIndex, Direction::Left, wrapAround ? WrapAround::SameRowOrColumn : WrapAround::None);
}
int AScrollGridBase::FindIndexOnRight(int fromIndex, bool wrapAround) {
    return FindNextObjIndex(fromIndex, Direction::Right, wrapAround ? WrapAround::SameRowOrColumn : WrapAround::None);
}

int AScrollGridBase::FindNextObjIndex(int fromObjIndex, Direction direction, WrapAround wrapAround) {
    return FindNextIndex(GetObjectGridXY(fromObjIndex), direction, wrapAround).first;
}

std::pair<int, GridCell> AScrollGridBase::FindNextIndex(GridCell from, Direction direction, WrapAround wrapAround) {
    if (direction == Direction::None) throw std::logic_error("Not implemented yet");
    const int step = (direction == Direction::Up || direction == Direction::Left) ? -1 : 1;
    const bool verticalStep = direction == Direction::Up || direction == Direction::Down;
    // Across the columns: a horizontal step of a vertical grid, a vertical
    // step of a horizontal one.
    const bool alongColumns = verticalStep == m_isHorizontal;
    const int cols = m_numCols;
    const int rows = m_trueRowCount;
    if (cols <= 0 || rows <= 0) return {INVALID_INDEX, {-1, -1}};
    // The extra rows of infinite scrolling are never entered: a step along
    // the scroll axis wraps over one pass of the items.
    if (m_infiniteScrolling && !alongColumns) wrapAround = WrapAround::SameRowOrColumn;

    const auto mod = [](int a, int n) { return ((a % n) + n) % n; };
    GridCell cell = from;
    for (;;) {
        const int startObj = CellAt(cell.x, cell.y);
        if (alongColumns) {
            const int nx = cell.x + step;
            if (nx == cols || nx < 0 || cols == 1) {
                if (wrapAround == WrapAround::None) return {INVALID_INDEX, {-1, -1}};
                cell.x = mod(nx, cols);
                if (wrapAround == WrapAround::IncrementDecrement) {
                    const int ny = cell.y + step;
                    if (ny == rows || ny < 0 || rows == 1) {
                        if (!m_infiniteScrolling) return {INVALID_INDEX, {-1, -1}};
                        cell.y = mod(ny, rows);
                    } else {
                        cell.y = ny;
                    }
                }
            } else {
                cell.x = nx;
            }
        } else {
            const int ny = cell.y + step;
            if (ny == rows || ny < 0 || rows == 1) {
                if (wrapAround == WrapAround::None) return {INVALID_INDEX, {-1, -1}};
                cell.y = mod(ny, rows);
                if (wrapAround == WrapAround::IncrementDecrement) {
                    const int nx = cell.x + step;
                    if (nx == cols || nx < 0 || cols == 1) return {INVALID_INDEX, {-1, -1}};
                    cell.x = nx;
                }
            } else {
                cell.y = ny;
            }
        }
        const int found = CellAt(cell.x, cell.y);
        if (found != INVALID_INDEX && found != startObj) return {found, cell};
        if (cell == from) return {INVALID_INDEX, from};
    }
}

}  // namespace Corvane::UI
