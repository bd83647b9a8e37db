#pragma once
// One screen instance an action can open: the content it shows and how it
// stacks over the screen below. Compared by identity wherever it keys
// something (saved selections, deep-link matching).
#include <memory>

#include "engine/content/Asset.h"
#include "ui/screens/framework/IUIScreenData.h"

namespace Vitrel::UI::Data {

namespace Content {
class UIContentData;
}

class UIViewData final : public Engine::DataAsset, public Mirel::UI::Data::IUIScreenData {
public:
    UIViewData() = default;
    UIViewData(std::shared_ptr<Content::UIContentData> content, Mirel::UI::Data::ModalType modalType)
        : _content(std::move(content)), _modalType(modalType) {}

    std::shared_ptr<Mirel::UI::Data::IUIControllerData> Content() const override;
    const std::shared_ptr<Content::UIContentData>& ContentData() const { return _content; }
    bool IsModal() const override { return _modalType != Mirel::UI::Data::ModalType::NonModal; }
    Mirel::UI::Data::ModalType ModalType() const override { return _modalType; }

    static void Register();

private:
    std::shared_ptr<Content::UIContentData> _content;
    Mirel::UI::Data::ModalType _modalType = Mirel::UI::Data::ModalType::NonModal;
};

}  // namespace Vitrel::UI::Data
