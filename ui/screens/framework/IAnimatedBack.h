#pragma once
// The animated menu background, as the UI actions show, hide and end it.

namespace Vitrel::UI {

class IAnimatedBack {
public:
    virtual ~IAnimatedBack() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Vitrel::UI
