/*
 * Pairs names used in content with the C++ members they fill, for the grids, their items and
 * groups, and the layout helpers. RegisterGridsContentTypes is the single entry point; it
 * registers the shared types and the plain grid itself, then hands over to one helper for the
 * grouped grid and one for the layout components. Settings common to both grids go through
 * GridFields, so a field added there reaches both. The strings are written out by hand, so
 * renaming a member does not rename it in content.
 */
#include "ui/framework/grids/GridsContentTypes.h"

#include "engine/content/ContentType.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIContent.h"
#include "ui/framework/grids/ChildContentSizeFitter.h"
#include "ui/framework/grids/ChildContentSizeLayoutElement.h"
#include "ui/framework/grids/GroupedScrollGrid.h"
#include "ui/framework/grids/LoopingScrollRect.h"
#include "ui/framework/grids/MaxSizeLayoutElement.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/framework/grids/ScrollGridDragListener.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/framework/grids/ScrollGridTransformChangeListener.h"

namespace Corvane::UI {

namespace {

void RegisterLayoutHelpers() {
    using Engine::ContentEnum;
    using Engine::ContentType;
    using FitMode = ChildContentSizeFitter::FitMode;
    // One registration serves both layout helpers, because the layout element's FitMode is an
    // alias of this enum.
    ContentEnum<FitMode>("Corvane.UI.ChildContentSizeFitter.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                                                       {"MinSize", FitMode::MinSize},
                                                                       {"PreferredSize", FitMode::PreferredSize}});
    ContentType<ChildContentSizeFitter>("Corvane.UI.ChildContentSizeFitter")
        .Field("m_padding", &ChildContentSizeFitter::m_padding)
        .Field("m_horizontalFit", &ChildContentSizeFitter::m_horizontalFit)
        .Field("m_verticalFit", &ChildContentSizeFitter::m_verticalFit);
    // The two preferred sizes are left out because they are results: the layout calculation writes
    // them from the child.
    ContentType<ChildContentSizeLayoutElement>("Corvane.UI.ChildContentSizeLayoutElement")
        .Field("m_padding", &ChildContentSizeLayoutElement::m_padding)
        .Field("m_horizontalFit", &ChildContentSizeLayoutElement::m_horizontalFit)
        .Field("m_verticalFit", &ChildContentSizeLayoutElement::m_verticalFit);
    // Only the fields this type adds are listed; those of LayoutElement are brought in through
    // Base.
    ContentType<MaxSizeLayoutElement>("Corvane.UI.MaxSizeLayoutElement")
        .Base<Engine::LayoutElement>()
        .Field("m_maxWidth", &MaxSizeLayoutElement::m_maxWidth)
        .Field("m_maxHeight", &MaxSizeLayoutElement::m_maxHeight)
        .Field("m_mainLayoutElement", &MaxSizeLayoutElement::m_mainLayoutElement);
}

// The authored settings every grid shares.
template <typename TGrid>
Engine::ContentType<TGrid>& GridFields(Engine::ContentType<TGrid>& type) {
    // Returns the same registration it was given, so a caller can go on chaining the fields that
    // only its own grid has.
    return type.Field("m_isHorizontal", &TGrid::m_isHorizontal)
        .Field("m_columnProfiles", &TGrid::m_columnProfiles)
        .Field("m_springSnap", &TGrid::m_springSnap)
        .Field("m_springSnapVelocityBelow", &TGrid::m_springSnapVelocityBelow)
        .Field("m_springSnapDuration", &TGrid::m_springSnapDuration)
        .Field("m_cellSpacing", &TGrid::m_cellSpacing)
        .Field("m_paddingTop", &TGrid::m_paddingTop)
        .Field("m_paddingBottom", &TGrid::m_paddingBottom)
        .Field("m_paddingLeft", &TGrid::m_paddingLeft)
        .Field("m_paddingRight", &TGrid::m_paddingRight)
        .Field("m_maintainZOrder", &TGrid::m_maintainZOrder)
        .Field("m_reverseZOrderOfRows", &TGrid::m_reverseZOrderOfRows)
        .Field("m_scrollRect", &TGrid::m_scrollRect)
        .Field("m_despawnPooledObjectsOnDestroy", &TGrid::m_despawnPooledObjectsOnDestroy)
        .Field("m_defaultObjectsOnlyPlaceholders", &TGrid::m_defaultObjectsOnlyPlaceholders)
        .Field("m_refreshOnLayoutChange", &TGrid::m_refreshOnLayoutChange);
}

void RegisterGroupedGrid() {
    using Engine::ContentType;
    // The type of the grouped grid's m_groupPadding, whose four sides are added around the items
    // of each group.
    ContentType<FloatRectOffset>("Corvane.UI.FloatRectOffset")
        .Field("Left", &FloatRectOffset::Left)
        .Field("Right", &FloatRectOffset::Right)
        .Field("Top", &FloatRectOffset::Top)
        .Field("Bottom", &FloatRectOffset::Bottom);
    // The row layout reads both heights from the group template: a HeaderHeight above zero gives
    // the group a header row, and FooterHeight is added to the group's end padding to form the
    // closing row.
    ContentType<ScrollGridGroup>("Corvane.UI.ScrollGridGroup")
        .Field("m_poolScopeID", &ScrollGridGroup::m_poolScopeID)
        .Field("HeaderHeight", &ScrollGridGroup::HeaderHeight)
        .Field("FooterHeight", &ScrollGridGroup::FooterHeight);
    using StaticGroup = GroupedScrollGrid::StaticGroup;
    // One group template with the item templates shown under it; the grouped grid's default
    // provider serves its counts and templates from a list of these.
    ContentType<StaticGroup>("Corvane.UI.GroupedScrollGrid.StaticGroup")
        .Field("Group", &StaticGroup::Group)
        .Field("Objects", &StaticGroup::Objects);
    // A named variable is needed here, since GridFields takes a non-const reference and a
    // temporary cannot bind to it.
    ContentType<GroupedScrollGrid> grid("Corvane.UI.GroupedScrollGrid");
    GridFields(grid)
        .Field("m_defaultGroups", &GroupedScrollGrid::m_defaultGroups)
        .Field("m_groupSpacing", &GroupedScrollGrid::m_groupSpacing)
        .Field("m_groupPadding", &GroupedScrollGrid::m_groupPadding);
}

}  // namespace

void RegisterGridsContentTypes() {
    using Engine::ContentEnum;
    using Engine::ContentType;
    using Base = AScrollGridBase;
    ContentEnum<ScrollGridObject::Anchor>("Corvane.UI.ScrollGridObject.Anchor",
                                          {{"AlignStart", ScrollGridObject::Anchor::AlignStart},
                                           {"AlignCenter", ScrollGridObject::Anchor::AlignCenter},
                                           {"AlignEnd", ScrollGridObject::Anchor::AlignEnd},
                                           {"ExpandSize", ScrollGridObject::Anchor::ExpandSize}});
    // The registered names say AScrollGrid although the C++ types are nested in AScrollGridBase;
    // content depends on the string, not on the C++ scope.
    ContentType<Base::ColumnPreference>("Corvane.UI.AScrollGrid.ColumnPreference")
        .Field("Width", &Base::ColumnPreference::Width)
        .Field("IsFixed", &Base::ColumnPreference::IsFixed);
    ContentType<Base::ColumnProfile>("Corvane.UI.AScrollGrid.ColumnProfile")
        .Field("WidthGreaterThan", &Base::ColumnProfile::WidthGreaterThan)
        .Field("ColumnPreferences", &Base::ColumnProfile::ColumnPreferences);

    // No fields of its own are registered: the wrapping rules are set in code when a grid is
    // built, as GroupedScrollGrid::CreateGrid does.
    ContentType<LoopingScrollRect>("Corvane.UI.LoopingScrollRect").Base<Engine::ScrollRect>();
    // The spans are taken as authored and corrected at layout. In the grouped grid a ColumnSpan of
    // zero or less, or wider than the grid, takes the full width, and a RowSpan below 1 counts as
    // 1.
    ContentType<ScrollGridObject>("Corvane.UI.ScrollGridObject")
        .Field("m_poolScopeID", &ScrollGridObject::m_poolScopeID)
        .Field("ColumnSpan", &ScrollGridObject::ColumnSpan)
        .Field("RowSpan", &ScrollGridObject::RowSpan)
        .Field("HorizontalAnchor", &ScrollGridObject::HorizontalAnchor)
        .Field("VerticalAnchor", &ScrollGridObject::VerticalAnchor)
        .Field("m_width", &ScrollGridObject::m_width)
        .Field("m_height", &ScrollGridObject::m_height);
    ContentType<ScrollGrid> grid("Corvane.UI.ScrollGrid");
    // The plain grid takes one flat list of default objects, where the grouped grid takes
    // m_defaultGroups.
    GridFields(grid).Field("m_defaultObjects", &ScrollGrid::m_defaultObjects);
    ContentType<ScrollGridDragListener>("Corvane.UI.ScrollGridDragListener")
        .Field("m_scrollGrid", &ScrollGridDragListener::m_scrollGrid);
    ContentType<ScrollGridTransformChangeListener>("Corvane.UI.ScrollGridTransformChangeListener")
        .Field("m_scrollGrid", &ScrollGridTransformChangeListener::m_scrollGrid);
    RegisterGroupedGrid();
    RegisterLayoutHelpers();
}

}  // namespace Corvane::UI
