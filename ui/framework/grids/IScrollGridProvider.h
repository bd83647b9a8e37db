#pragma once
// The data source of a flat scroll grid: how many items, which template
// each item is shown with, and how a shown object is filled.
namespace Corvane::UI {

class ScrollGridObject;

class IScrollGridProvider {
public:
    virtual ~IScrollGridProvider() = default;
    virtual int ScrollGridItemCount() = 0;
    // The template an item is shown with; its spans, anchors and size decide the layout.
    virtual ScrollGridObject* ScrollGridPrefab(int itemIndex) = 0;
    virtual void UpdateScrollGridObject(ScrollGridObject* obj, int itemIndex) = 0;
    // The object was parked off-screen.
    virtual void ScrollGridObjectHidden(ScrollGridObject* obj) = 0;
};

}  // namespace Corvane::UI
