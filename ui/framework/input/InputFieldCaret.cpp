/*
 * Builds the object a text field draws its caret in and keeps that object lined up with the text.
 * MakeInputFieldCaretObject creates a new object on each call and hands back raw pointers to its
 * rect and renderer; MatchTextPlacement copies the text's placement when the two differ. The caret
 * is created under the text's parent, so local values can be copied as they are.
 */
#include "ui/framework/input/InputFieldCaret.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {

std::shared_ptr<Engine::Texture> InputFieldWhiteTexture() {
    // A white texture set on Graphic goes before the shader's own.
    if (Engine::Graphic::s_WhiteTexture) return Engine::Graphic::s_WhiteTexture;
    return Engine::UIShader::whiteTexture();
}

InputFieldCaretObject MakeInputFieldCaretObject(std::string name, SmartText& text, int layer,
                                                std::shared_ptr<Engine::Material> material, bool withGraphic) {
    Engine::GameObject* go =
        Engine::GameObject::CreateWith<Engine::RectTransform>(std::move(name), text.transform()->parent());
    go->SetHideFlags(Engine::HideFlags::DontSave);
    go->transform()->SetAsFirstSibling();
    go->SetLayer(layer);
    if (withGraphic) go->AddComponent<InputFieldCaret>();
    InputFieldCaretObject out;
    out.rect = static_cast<Engine::RectTransform*>(go->transform());
    out.renderer = go->GetComponent<Engine::CanvasRenderer>();
    // Adding the graphic may already have brought a renderer along, so one is added only when none
    // is found.
    if (!out.renderer) out.renderer = go->AddComponent<Engine::CanvasRenderer>();
    out.renderer->SetMaterial(std::move(material), InputFieldWhiteTexture());
    go->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    return out;
}

void MatchTextPlacement(const Engine::RectTransform& text, Engine::RectTransform& caret) {
    const auto near2 = [](Engine::Vector2 a, Engine::Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; };
    const auto near3 = [](Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; };
    // The dot product of two unit quaternions nears 1 when they match; the same rotation with its
    // sign flipped gives -1 and merely causes another copy.
    const bool same = near3(caret.localPosition(), text.localPosition()) &&
                      Engine::Quaternion::Dot(caret.localRotation(), text.localRotation()) > 0.999999f &&
                      near3(caret.localScale(), text.localScale()) && near2(caret.anchorMin(), text.anchorMin()) &&
                      near2(caret.anchorMax(), text.anchorMax()) &&
                      near2(caret.anchoredPosition(), text.anchoredPosition()) &&
                      near2(caret.sizeDelta(), text.sizeDelta()) && near2(caret.pivot(), text.pivot());
    if (same) return;
    caret.SetLocalRotation(text.localRotation());
    caret.SetLocalScale(text.localScale());
    caret.SetAnchorsAndOffsets(text.anchorMin(), text.anchorMax(), text.anchoredPosition(), text.sizeDelta(),
                               text.pivot());
    // Comes last because setting the anchors and offsets also moves the object; this brings over z
    // as well.
    caret.SetLocalPosition(text.localPosition());
}

}  // namespace Corvane::UI
