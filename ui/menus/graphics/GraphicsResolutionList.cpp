/*
 * Implements every selection, navigation and grid-provider override of the list as an immediate
 * throw of NotImplementedException. No call reads its arguments, touches a field or returns a
 * value, so a caller gets an exception instead of a harmless-looking default such as index 0 or a
 * null widget.
 */
#include "ui/menus/graphics/GraphicsResolutionList.h"

#include "base/Exceptions.h"

namespace Vitrel::UI {

// Reached only by authored data that names this list on a platform without it.

int GraphicsResolutionList::SelectedIndex() const { throw Base::NotImplementedException(); }
void GraphicsResolutionList::SetSelectedIndex(int) { throw Base::NotImplementedException(); }
SelectableWidgetBase* GraphicsResolutionList::SelectedWidget() const { throw Base::NotImplementedException(); }
std::string GraphicsResolutionList::SubmitAction() const { throw Base::NotImplementedException(); }
SelectableWidgetBase* GraphicsResolutionList::SelectedWidgetLeaf() { throw Base::NotImplementedException(); }
int GraphicsResolutionList::GetDefaultSelectionIndex() const { throw Base::NotImplementedException(); }
// The navigation overrides throw before giving a bool, so a caller learns neither that the press
// was used nor that it was passed on.
bool GraphicsResolutionList::OnInputNavigationUp() { throw Base::NotImplementedException(); }
bool GraphicsResolutionList::OnInputNavigationDown() { throw Base::NotImplementedException(); }
bool GraphicsResolutionList::OnInputNavigationLeft() { throw Base::NotImplementedException(); }
bool GraphicsResolutionList::OnInputNavigationRight() { throw Base::NotImplementedException(); }
void GraphicsResolutionList::SetSelectionActive(bool) { throw Base::NotImplementedException(); }
// From here on come the provider calls; a grid that has this list as its provider meets the
// exception at the first one it makes.
int GraphicsResolutionList::ScrollGridItemCount() { throw Base::NotImplementedException(); }
Corvane::UI::ScrollGridObject* GraphicsResolutionList::ScrollGridPrefab(int) { throw Base::NotImplementedException(); }
void GraphicsResolutionList::UpdateScrollGridObject(Corvane::UI::ScrollGridObject*, int) { throw Base::NotImplementedException(); }
void GraphicsResolutionList::ScrollGridObjectHidden(Corvane::UI::ScrollGridObject*) { throw Base::NotImplementedException(); }

}  // namespace Vitrel::UI
