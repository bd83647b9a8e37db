#pragma once
// The virtualised scroll grid: a component beside a scroll rect that lays
// any number of items out in rows and columns on the scroll rect's content,
// but keeps scene objects only for the items in view, pooled per template
// and parked off-screen when they leave. It jumps and animates to items,
// snaps the middle row to the viewport's middle after a drag, wraps without
// end over a LoopingScrollRect, and finds the next item for controller
// navigation.
//
// Axis words: the grid scrolls along one axis (vertical unless
// m_isHorizontal). A row is a band across that axis, a column a lane along
// it. A height is an extent along the scroll axis, a width one across it; a
// Y position runs along the scroll axis from the content's leading edge (top
// or left), an X position across it. An object index numbers the placed
// items (the ObjMeta list); an item index is the provider's own numbering,
// equal to it except when infinite scrolling places items more than once.
//
// The concrete grids (AScrollGrid<TSelf, TProvider>, ScrollGrid) supply the
// provider, the row extents and the build.
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/runtime/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/framework/grids/ScrollGridPool.h"

namespace Engine {
class Tween;
}

namespace Corvane::UI {

class LoopingScrollRect;
class ScrollGridObject;
class ScrollGridTransformChangeListener;

struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

class AScrollGridBase : public Engine::UIBehaviour, public Engine::ICanvasElement {
public:
    static constexpr int DefaultExecutionOrder = 10;

    enum class Direction : int { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
    enum class WrapAround : int { None = 0, SameRowOrColumn = 1, IncrementDecrement = 2 };
    enum class DirtyState : int { None = 0, ScrollOrDataChanged = 1, LayoutChanged = 2 };

    struct ColumnPreference {
        int Width = 1;
        bool IsFixed = false;
        ColumnPreference() = default;
        ColumnPreference(int width, bool isFixed) : Width(width), IsFixed(isFixed) {}
    };
    struct ColumnProfile {
        float WidthGreaterThan = 0.0f;
        std::vector<ColumnPreference> ColumnPreferences;
    };
    struct ObjMeta {
        int X = 0, Y = 0, ColSpan = 1, RowSpan = 1, ItemIndex = 0;
        bool HasAppeared = false;
    };
    // A jump or tween asked for before the grid was initialised. Grids
    // that address items otherwise keep their own kind in the same slot.
    struct ScrollOnInit {
        virtual ~ScrollOnInit() = default;
        int ToIndex = 0;
        int FromIndex = -1;
        float Alignment = 0.5f;
        float Duration = 0.0f;
        Direction Dir = Direction::None;
        Engine::Ease Ease = Engine::Ease::OutCubic;
    };

    static constexpr float HIDDEN_OBJECT_POSITION = -10000.0f;
    static constexpr int INVALID_INDEX = -1;
    static constexpr int OUT_OF_BOUNDS = -2;
    static constexpr int NOT_SET = -2;

    // Authored settings.
    bool m_isHorizontal = false;
    std::vector<ColumnProfile> m_columnProfiles;
    bool m_springSnap = false;
    float m_springSnapVelocityBelow = 500.0f;
    float m_springSnapDuration = 0.3f;
    Engine::Vector2 m_cellSpacing;
    float m_paddingTop = 0.0f, m_paddingBottom = 0.0f, m_paddingLeft = 0.0f, m_paddingRight = 0.0f;
    bool m_maintainZOrder = false;
    bool m_reverseZOrderOfRows = false;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    bool m_despawnPooledObjectsOnDestroy = true;
    bool m_defaultObjectsOnlyPlaceholders = true;
    bool m_refreshOnLayoutChange = false;

    // --- Layout (the grid's own) ---
    virtual Engine::RectTransform* ViewRect();
    Engine::ScrollRect* ScrollRect() const { return m_scrollRect.get(); }
    bool IsInitialised() const { return m_isInitialised; }
    bool DespawnPooledObjectsOnDestroy() const { return m_despawnPooledObjectsOnDestroy; }
    virtual bool IsProviderSet() const = 0;

    void SetColumnPreferences(std::vector<ColumnPreference> columns);
    void ResetAll(bool resetScrollPosition);
    virtual void RefreshVisibleObjects() = 0;

    ScrollGridObject* GetVisibleObjectAtIndex(int objIndex) const;
    int FindObjIndexForVisibleGameObject(const Engine::GameObject* go) const;
    GridCell GetObjectGridXY(int objIndex) const;
    int FirstVisibleObjIndex() const;
    int LastVisibleObjIndex() const;
    int FirstVisibleIndex() const { return FirstVisibleObjIndex(); }
    int LastVisibleIndex() const { return LastVisibleObjIndex(); }
    int NumCols() const { return m_numCols; }
    int NumRows() const { return m_numRows; }
    int TrueRowCount() const { return m_trueRowCount; }
    const std::vector<ObjMeta>& ObjMetas() const { return m_objMetas; }
    const std::vector<float>& ColumnPositions() const { return m_columnPositions; }
    const std::vector<float>& ColumnWidths() const { return m_columnWidths; }
    int CellAt(int x, int y) const { return m_metaIdxLookup[static_cast<size_t>(x) * m_numRows + y]; }
    float ScrollContentHeight() const { return m_scrollContentHeight; }
    float ViewportHeight() const { return m_viewportHeight; }
    bool InfiniteScrolling() const { return m_infiniteScrolling; }
    LoopingScrollRect* GetLoopingScrollRect() const { return m_loopingScrollRect; }
    const ScrollGridPool<ScrollGridObject>* Pool() const { return m_scrollGridPool.get(); }

    float NormalisedScrollPosition() const;
    void SetNormalisedScrollPosition(float value);
    float GetViewportStartPos() const { return NormalisedScrollPosition() * m_scrollContentHeight; }
    float GetRowSpacing() const { return m_isHorizontal ? m_cellSpacing.x : m_cellSpacing.y; }

    // Row-usage placement: one count per column of how many rows, counting
    // the current one, the column is still taken.
    static int FindFreeColInRowUsage(const std::vector<int>& buffer, int colSpan);
    static void SubtractFromRowUsage(std::vector<int>& buffer);
    static void AddToRowUsage(std::vector<int>& buffer, int colIdx, int colSpan, int rowSpan);

    // --- Motion ---
    void MoveToIndex(int objIndex, float alignment);
    void TweenScrollToIndex(int objIndex, float alignment, float duration, Engine::Ease ease = Engine::Ease::OutCubic,
                            int fromObjIndex = -1, Direction direction = Direction::None);
    void StopTweenScrolling();
    bool IsTweenScrolling() const;
    float GetScrollPositionForIndex(int objIndex, float alignment);
    virtual float GetAboslutePositionForIndex(int objIndex, float alignment) = 0;
    float ScrollPositionForRow(int rowIdx, float alignment);
    float AbsolutePositionForRow(int rowIdx, float alignment);
    void ResetScrollPosition();
    int FirstIndexOnVisibleMiddleRow();
    int LastIndexOnVisibleMiddleRow();
    int FindVisibleMiddleRowIndex();
    int FindRowIndexAtPosition(float position, int firstRowIndex, int lastRowIndex);
    // Where the layout puts an object of the given height on its rows.
    std::pair<float, float> GetObjYPosAndHeight(const ObjMeta& meta, float height, int anchor) const;
    bool IsSnapPending() const { return m_beginSnapToMiddleRow; }
    const Engine::AnimationCurve& SpringSnapCurve() const { return m_springSnapCurve; }

    // --- Navigation ---
    int FindIndexOnUp(int fromIndex, bool wrapAround);
    int FindIndexOnDown(int fromIndex, bool wrapAround);
    int FindIndexOnLeft(int fromIndex, bool wrapAround);
    int FindIndexOnRight(int fromIndex, bool wrapAround);
    int FindNextObjIndex(int fromObjIndex, Direction direction, WrapAround wrapAround);
    std::pair<int, GridCell> FindNextIndex(GridCell from, Direction direction, WrapAround wrapAround);

    // --- Hooks: engine, canvas and listeners ---
    virtual void OnBeginDrag();
    virtual void OnEndDrag();
    virtual void OnDragListenerRectTransformDimensionsChange(ScrollGridTransformChangeListener* listener);
    void OnScrollValueChanged(Engine::Vector2 normalisedPosition);

    void Rebuild(Engine::CanvasUpdate) override {}
    Engine::Transform* transform() const override { return Component::transform(); }
    void LayoutComplete() override;
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    AScrollGridBase() = default;
    // Copies the authored settings; the copy builds its own run-time state.
    AScrollGridBase(const AScrollGridBase& other);

    // What the concrete grid supplies.
    virtual float CreateGrid() = 0;
    virtual float GetRowStartY(int idx) const = 0;
    virtual float GetRowEndY(int idx) const = 0;
    virtual void PopulateGrid() = 0;
    virtual void RaiseInitialised() = 0;
    virtual void Teardown();
    virtual void GetColumnSpacing(float& spacing, float& start, float& end) const;
    virtual int PickClosestRowToPosition(int L, int R, float viewportMiddlePos);
    virtual void RefreshScrollPosition();

    void ResetGrid(bool resetScrollPosition, DirtyState targetDirtyState);
    void ResetContentAnchors();
    void SelectColumnPreferences();
    bool UpdateColumnPositions();
    void CreateMetaIdxLookupGrid(int numObjs, int numCols, int numRows);
    void UpdateContentSize(float height);
    void Initialise();
    std::pair<int, int> FindFirstAndLastVisibleRowIndexes();
    int FindFirstVisibleRowIndex(float start) const;
    int FindLastVisibleRowIndex(float end) const;
    int FindFirstVisibleObj(int row) const;
    int FindLastVisibleObj(int firstVisibleRow, int lastVisibleRowIdx) const;
    void PositionObj(ScrollGridObject* obj, int index);
    void CalculateObjXAndWidth(float& pos, float& width, int colSpan, int anchor, int columnIdx) const;
    static void CalculateObjYAndHeight(float& pos, float& length, int anchor, float availableHeight);
    void HideObject(ScrollGridObject* obj);
    // Parks a shown object off-screen across the scroll axis.
    void HideRect(Engine::RectTransform* rt) const;
    void UpdateZOrderOfVisibleObjects(int nextZIndex);
    void SetObjectZIndex(int index, int zIndex);
    void TweenScrollToIndexImpl(int objIndex, float alignment, float duration, Engine::Ease ease, int fromObjIndex,
                                Direction direction);
    void SpringSnapToMiddleRow();
    void PrepareSpringSnapCurve(float velocity, float targetOffset);
    // The tween of TweenScrollToIndexImpl over content positions: a jump to
    // `from` first when jumpFirst, then a tween to `target`.
    void TweenScrollToPositions(bool jumpFirst, float from, float target, float duration, Engine::Ease ease,
                                Direction direction);
    // A content position as a scroll position: clamped to [0, 1] unless
    // the grid wraps.
    float NormalisedPositionFor(float absolute) const;
    // Where an object of the given template starts when aligned in the
    // viewport (0 at the start, 1 at the end).
    float AbsolutePositionForObj(int objIndex, ScrollGridObject* tmpl, float alignment) const;
    float RowMiddle(int row) const { return GetRowStartY(row) + (GetRowEndY(row) - GetRowStartY(row)) / 2.0f; }
    int RowOfObj(int objIndex) const { return m_objMetas.at(static_cast<size_t>(objIndex)).Y; }
    bool HasDirty(DirtyState s) const { return (m_dirty & static_cast<int>(s)) != 0; }

    std::vector<ColumnPreference> m_columnPreferences;
    std::vector<float> m_columnPositions;
    std::vector<float> m_columnWidths;
    std::vector<int> m_metaIdxLookup;  // [column][row], flattened by column
    int m_numCols = 0;
    int m_numRows = 0;
    std::vector<ObjMeta> m_objMetas;
    bool m_hasObjMetas = false;
    bool m_isInitialised = false;
    bool m_beginSnapToMiddleRow = false;
    std::unique_ptr<ScrollOnInit> m_scrollOnInit;
    int m_dirty = 0;
    bool m_pendingLayout = true;
    float m_viewportWidth = -1.0f;
    float m_viewportHeight = -1.0f;
    float m_scrollContentHeight = -1.0f;
    Engine::Vector2 m_prevScrollPos;
    int m_firstIndexOnVisibleMiddleRow = NOT_SET;
    int m_lastIndexOnVisibleMiddleRow = NOT_SET;
    std::unique_ptr<ScrollGridPool<ScrollGridObject>> m_scrollGridPool;
    int m_trueRowCount = -1;
    LoopingScrollRect* m_loopingScrollRect = nullptr;
    bool m_infiniteScrolling = false;
    std::shared_ptr<Engine::Tween> m_currentTween;
    Engine::AnimationCurve m_springSnapCurve;
    bool m_hasSpringSnapCurve = false;
    Engine::Ref<Engine::RectTransform> m_viewRect;
    bool m_subscribed = false;
};

}  // namespace Corvane::UI
