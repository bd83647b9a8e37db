#pragma once
// The content a screen shows; the framework hands it over without reading it.

namespace Mirel::UI::Data {

class IUIControllerData {
public:
    virtual ~IUIControllerData() = default;
};

}  // namespace Mirel::UI::Data
