#pragma once
// Styles a mesh text label from an item: font style, colour and size, and
// the font only when the item gives one. The label keeps its alignment.
namespace Engine {
class MeshTextLabel;
}

namespace Vitrel::UI::Data {

class IUIItemData;

class IUIItemDataExt {
public:
    static void ApplyIUIItemData(const IUIItemData& data, Engine::MeshTextLabel& label);
};

}  // namespace Vitrel::UI::Data
