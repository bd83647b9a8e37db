#pragma once
// Lays out the children in cells of one size, row by row or column by
// column from a chosen corner, with a fixed number of columns or rows or
// as many as fit.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new GridLayoutGroup(*this)); }
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner v) { SetProperty(m_StartCorner, v); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis v) { SetProperty(m_StartAxis, v); }
    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 v) { SetProperty(m_CellSize, v); }
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 v) { SetProperty(m_Spacing, v); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint v) { SetProperty(m_Constraint, v); }
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int v) { SetProperty(m_ConstraintCount, v < 1 ? 1 : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
