// The inline images of a rich text: a second canvas renderer on a hidden
// child object draws them, one sub-mesh and one material per image texture.
#include <algorithm>
#include <exception>

#include "base/Exceptions.h"
#include "core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "ui/framework/LogID.h"
#include "ui/framework/text/ISubMeshModifier.h"
#include "ui/framework/text/SharedMaterial.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/text/SubmeshVertexHelper.h"

namespace Corvane::UI {

namespace {
// Scratch list shared by all texts. It is copied into m_inlineTextures when the textures change,
// so it keeps its capacity from one text to the next.
std::vector<std::shared_ptr<Engine::Texture>> s_tempTextureSet;
// The quad AddInlineImage fills for each image. Its colour is white between images, so an image
// that does not inherit a colour can leave it alone.
Engine::UIVertex s_inlineImageTmpVerts[4];
}  // namespace

// Returns the cached renderer, else adopts a child that already carries the reserved name, else
// creates that child. The result is null for a text that is destroyed or has no game object, so
// callers have to test it.
Engine::CanvasRenderer* SmartText::InlineImageRenderer() {
    if (Engine::CanvasRenderer* renderer = m_inlineImageRenderer.get()) return renderer;
    Engine::GameObject* go = gameObject();
    if (!go || IsDestroyed()) return nullptr;
    Engine::Transform* self = go->transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::GameObject* child = self->GetChild(i)->gameObject();
        if (child->name() != INLINE_IMAGES_OBJECT_NAME) continue;
        // A child of the right name but without a canvas renderer is passed over and the search
        // goes on.
        if (auto* renderer = child->GetComponent<Engine::CanvasRenderer>()) {
            m_inlineImageRenderer = renderer;
            return renderer;
        }
    }
    // A plain transform at the text's origin: the image quads are in the
    // text's own space, wherever its pivot and rect move.
    Engine::GameObject* child = Engine::GameObject::Create(INLINE_IMAGES_OBJECT_NAME);
    child->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    child->transform()->SetParent(self, false);
    child->transform()->SetAsFirstSibling();
    m_inlineImageRenderer = child->AddComponent<Engine::CanvasRenderer>();
    return m_inlineImageRenderer.get();
}

// Destroys the whole child object, not just its renderer component, and empties the handle so that
// the next InlineImageRenderer call looks for a child or creates one again.
void SmartText::DestroyInlineImages() {
    if (Engine::CanvasRenderer* renderer = m_inlineImageRenderer.get())
        Engine::Object::DestroyImmediate(renderer->gameObject());
    m_inlineImageRenderer.reset();
}

// Compares by pointer; the position in m_inlineTextures is both the sub-mesh and the material
// index. A null texture is found if the list holds a null entry, and -1 means not listed.
int SmartText::GetSubmeshIndex(const Engine::Texture* texture) const {
    for (size_t i = 0; i < m_inlineTextures.size(); ++i)
        if (m_inlineTextures[i].get() == texture) return static_cast<int>(i);
    return -1;
}

// Comes before the AddInlineImage calls of a text: it fixes which sub-mesh each texture gets.
void SmartText::InitializeInlineImageTextureList(const std::vector<ImageRect>& imageRects) {
    // Distinct textures in the order the images first use them.
    s_tempTextureSet.clear();
    for (const ImageRect& rect : imageRects) {
        const auto& texture = rect.Image ? rect.Image->texture() : nullptr;
        if (std::find(s_tempTextureSet.begin(), s_tempTextureSet.end(), texture) == s_tempTextureSet.end())
            s_tempTextureSet.push_back(texture);
    }
    // The helper is shared, so this discards whatever it held. The calls from here through
    // AddInlineImage to FinalizeInlineImages have to be finished for one text before another
    // begins.
    SubmeshVertexHelper::SharedInstance().Clear(static_cast<int>(s_tempTextureSet.size()));
    for (auto& v : s_inlineImageTmpVerts) v.color = Engine::Color32::white();
    // The materials follow the textures; the same set in another order keeps
    // the current list (and its materials).
    const bool same = s_tempTextureSet.size() == m_inlineTextures.size() &&
                      std::all_of(s_tempTextureSet.begin(), s_tempTextureSet.end(), [this](const auto& t) {
                          return GetSubmeshIndex(t.get()) >= 0;
                      });
    // Neither list has duplicates, so equal sizes and every texture found mean equal sets. With
    // {A, B} stored and images now using B first, B stays sub-mesh 1, because AddInlineImage looks
    // it up in the stored list.
    if (same) return;
    m_inlineTextures = s_tempTextureSet;
    m_inlineImagesMaterialDirty = true;
}

// Appends one image as a quad to the shared helper. An image whose texture is not in the current
// list is skipped.
void SmartText::AddInlineImage(const ImageRect& imageRect, float scale, Engine::Vector2 roundingOffset) {
    const int subMesh = GetSubmeshIndex(imageRect.Image ? imageRect.Image->texture().get() : nullptr);
    if (subMesh < 0) return;
    const auto& info = imageRect.MeshInfo;
    // Offset and size are scaled, the rounding offset is added as it is. Offset (10, -4), size
    // (20, 20), scale 0.5 and no rounding give min (5, -2) and max (15, 8).
    const Engine::Vector2 min{info.Offset.x * scale + roundingOffset.x, info.Offset.y * scale + roundingOffset.y};
    const Engine::Vector2 max{min.x + info.Size.x * scale, min.y + info.Size.y * scale};
    const float left = info.UV.x, bottom = info.UV.y, right = info.UV.z, top = info.UV.w;
    // Corners run top left, top right, bottom right, bottom left. The texture coordinates below
    // must keep the same order, and the helper splits the quad along the diagonal from the first
    // to the third.
    const Engine::Vector3 corners[4] = {{min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}, {min.x, min.y, 0}};
    const Engine::Vector4 uvs[4] = {{left, top, 0, 0}, {right, top, 0, 0}, {right, bottom, 0, 0}, {left, bottom, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        Engine::UIVertex& v = s_inlineImageTmpVerts[i];
        v.position = corners[i];
        v.uv0 = uvs[i];
        // The character index travels in uv1.x, where a fade reads it in ModifySubMesh to place
        // the image among the glyphs.
        v.uv1 = {static_cast<float>(imageRect.CharIndex), 0, 0, 0};
        v.normal = {};
        v.tangent = {};
        if (info.InheritColour) v.color = imageRect.ImageColour;
    }
    SubmeshVertexHelper::SharedInstance().AddUIVertexQuad(s_inlineImageTmpVerts, subMesh);
    // Back to white, or the next image that does not inherit would be drawn in this one's colour.
    if (info.InheritColour)
        for (auto& v : s_inlineImageTmpVerts) v.color = Engine::Color32::white();
}

// Ends the build: modifiers change the collected quads, then the mesh goes to the child renderer,
// then the materials follow.
void SmartText::FinalizeInlineImages() {
    SubmeshVertexHelper& helper = SubmeshVertexHelper::SharedInstance();
    if (Engine::GameObject* go = gameObject()) {
        // Modifiers run in component order and before FillMesh, since the mesh gets a copy of the
        // vertices and later changes to the helper would not reach it.
        for (size_t i = 0; i < go->componentCount(); ++i)
            if (auto* modifier = dynamic_cast<ISubMeshModifier*>(go->GetComponentAt(i))) modifier->ModifySubMesh(helper);
    }
    Engine::CanvasRenderer* renderer = InlineImageRenderer();
    if (!renderer) return;
    Engine::CanvasMesh& mesh = workerMesh();
    try {
        helper.FillMesh(mesh);
    } catch (const Base::ArgumentException& e) {
        // Too many images for one mesh: this text shows none, the rest of
        // the canvas draws on.
        Core::Log::Error(LogID::UI(), "{0}: {1}", gameObject()->name(), e.what());
        // The empty mesh is still handed over below, so images from an earlier build do not stay
        // on screen.
        mesh.Clear();
    }
    renderer->SetMesh(mesh);
    UpdateInlineMaterials();
}

// Only marks the image materials; they are rebuilt at the next UpdateInlineMaterials.
void SmartText::SetMaterialDirty() {
    if (!IsActive()) return;
    m_inlineImagesMaterialDirty = true;
    Engine::MaskableGraphic::SetMaterialDirty();
}

void SmartText::UpdateMaterial() {
    if (!IsActive()) return;
    Engine::MaskableGraphic::UpdateMaterial();
    UpdateInlineMaterials();
}

// Does not create the renderer, so a text that never had images returns at once.
void SmartText::UpdateInlineMaterials() {
    Engine::CanvasRenderer* renderer = m_inlineImageRenderer.get();
    if (!renderer) return;
    // A changed stencil value forces a rebuild even when nothing was marked dirty, because
    // getInlineImageMaterial picks its source material by that value.
    if (!m_inlineImagesMaterialDirty && m_inlineStencil == m_StencilValue) return;
    renderer->SetMaterialCount(static_cast<int>(m_inlineTextures.size()));
    m_inlineStencil = m_StencilValue;
    if (!m_inlineTextures.empty()) {
        std::vector<Engine::IMaterialModifier*> modifiers;
        if (Engine::GameObject* go = gameObject()) {
            for (size_t i = 0; i < go->componentCount(); ++i) {
                Engine::Component* c = go->GetComponentAt(i);
                // The text is left out of the list: getInlineImageMaterial calls its
                // GetModifiedMaterial itself, on the source material, where it is needed.
                if (c == this) continue;
                if (auto* modifier = dynamic_cast<Engine::IMaterialModifier*>(c)) modifiers.push_back(modifier);
            }
        }
        // Material k draws sub-mesh k, so both follow the order of m_inlineTextures.
        for (size_t k = 0; k < m_inlineTextures.size(); ++k)
            renderer->SetMaterial(getInlineImageMaterial(m_inlineTextures[k], modifiers), static_cast<int>(k));
        renderer->SetTexture(m_inlineTextures.front());
    }
    m_inlineImagesMaterialDirty = false;
}

// Derives the material for one texture from the text's own material, then passes it through the
// modifiers in turn, each receiving the result of the one before.
std::shared_ptr<Engine::Material> SmartText::getInlineImageMaterial(
    const std::shared_ptr<Engine::Texture>& texture, const std::vector<Engine::IMaterialModifier*>& modifiers) {
    // Under a mask the mask material is the source. If that, or the plain material, is null, the
    // text's GetModifiedMaterial supplies one instead.
    std::shared_ptr<Engine::Material> source = m_StencilValue != 0 ? m_MaskMaterial : material();
    if (!source) source = GetModifiedMaterial(material());
    std::shared_ptr<Engine::Material> result = SharedMaterial::Get(source, texture);
    for (Engine::IMaterialModifier* modifier : modifiers) result = modifier->GetModifiedMaterial(result);
    return result;
}

}  // namespace Corvane::UI
