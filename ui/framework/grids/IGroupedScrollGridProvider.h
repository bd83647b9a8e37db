#pragma once
// The data source of a grouped scroll grid: how many groups and items in
// each, which templates show them, and how shown objects are filled.
namespace Corvane::UI {

class ScrollGridGroup;
class ScrollGridObject;

class IGroupedScrollGridProvider {
public:
    virtual ~IGroupedScrollGridProvider() = default;
    virtual int ScrollGridGroupCount() = 0;
    virtual int ScrollGridItemCount(int groupIndex) = 0;
    virtual ScrollGridGroup* ScrollGridGroupPrefab(int groupIndex) = 0;
    virtual ScrollGridObject* ScrollGridObjectPrefab(int groupIndex, int itemIndex) = 0;
    virtual void UpdateScrollGridGroup(ScrollGridGroup* obj, int groupIndex) = 0;
    virtual void UpdateScrollGridObject(ScrollGridObject* obj, int groupIndex, int itemIndex) = 0;
    // The object was parked off-screen.
    virtual void ScrollGridGroupHidden(ScrollGridGroup* group) = 0;
    virtual void ScrollGridObjectHidden(ScrollGridObject* obj) = 0;
};

}  // namespace Corvane::UI
