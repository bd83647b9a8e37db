#pragma once
// Content whose screen selects one entry first. The manager overrides it for
// the time of a screen's initialisation to restore a saved selection.

namespace Vitrel::UI::Data::Content {

class IUISelectableContentData {
public:
    virtual ~IUISelectableContentData() = default;
    virtual int DefaultIndex() const = 0;
    virtual void SetDefaultIndex(int index) = 0;
};

}  // namespace Vitrel::UI::Data::Content
