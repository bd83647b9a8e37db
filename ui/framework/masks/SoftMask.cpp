/*
 * Manages a mask's settings, its cached transform and canvas, and its links to maskables and to
 * the masks above and below it. Setters recompute the parameters at once while masking is enabled,
 * whereas hierarchy changes drop the cached canvas and set m_dirty. Mask links run both ways: a
 * parent in m_parentMasks lists this mask as its child, so both ends have to change together. The
 * canvas event holds a callback to this object from OnEnable to OnDisable, and the destructor
 * removes it if it is still there.
 */
#include "ui/framework/masks/SoftMask.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/masks/SoftMaskable.h"

namespace Corvane::UI {

SoftMask::~SoftMask() {
    if (m_subscribed) Engine::Canvas::willRenderCanvases.Remove(Base::Action(this, &SoftMask::OnWillRenderCanvases));
}

// Sprite and texture are shared with the original. Links, parameters and replacement materials
// start empty, and the clone finds its parents when it is enabled.
std::unique_ptr<Engine::Component> SoftMask::CloneComponent() const {
    auto copy = std::make_unique<SoftMask>();
    copy->m_source = m_source;
    copy->m_separateMask = m_separateMask;
    copy->m_sprite = m_sprite;
    copy->m_spriteBorderMode = m_spriteBorderMode;
    copy->m_texture = m_texture;
    copy->m_textureUVRect = m_textureUVRect;
    copy->m_invertOutsides = m_invertOutsides;
    copy->m_preserveAspect = m_preserveAspect;
    copy->SetEnabled(enabled());
    return copy;
}

// A cached transform wins over m_separateMask, so SetSeperateMask has to clear the cache; writing
// the field directly after a first call would leave the old transform in use.
Engine::RectTransform* SoftMask::MaskTransform() {
    if (Engine::RectTransform* cached = m_maskTransform.get()) return cached;
    Engine::RectTransform* t = m_separateMask.get();
    if (!t) t = dynamic_cast<Engine::RectTransform*>(transform());
    m_maskTransform = t;
    return t;
}

// A canvas once found is kept until the parent or the canvas hierarchy changes. A failed search is
// not remembered, so the next call looks again.
Engine::Canvas* SoftMask::Canvas() {
    if (Engine::Canvas* cached = m_canvas.get()) return cached;
    Engine::GameObject* go = gameObject();
    if (!go) return nullptr;
    for (Engine::Canvas* c : go->GetComponentsInParent<Engine::Canvas>())
        if (c->isActiveAndEnabled()) {
            m_canvas = c;
            return c;
        }
    return nullptr;
}

bool SoftMask::IsMaskingEnabled() { return isActiveAndEnabled() && Canvas() != nullptr; }

// A mask that is off just stores the new setting; OnEnable marks it dirty later.
void SoftMask::RecalculateIfEnabled() {
    if (IsMaskingEnabled()) CalculateMaskParameters(true);
}

// Sprite and texture exclude each other: setting one selects it as the source and lets go of the
// other, even when the new value is null.
void SoftMask::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    m_source = MaskSource::Sprite;
    m_texture = nullptr;
    m_sprite = std::move(sprite);
    RecalculateIfEnabled();
}

void SoftMask::SetSpriteBorderMode(BorderMode mode) {
    m_spriteBorderMode = mode;
    RecalculateIfEnabled();
}

void SoftMask::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    m_source = MaskSource::Texture;
    m_sprite = nullptr;
    m_texture = std::move(texture);
    RecalculateIfEnabled();
}

void SoftMask::SetTextureUVRect(Engine::Rect rect) {
    m_textureUVRect = rect;
    RecalculateIfEnabled();
}

void SoftMask::SetInvertMask(bool value) {
    m_invertOutsides = value;
    RecalculateIfEnabled();
}

void SoftMask::SetPreserveAspect(bool value) {
    m_preserveAspect = value;
    RecalculateIfEnabled();
}

void SoftMask::SetSeperateMask(Engine::RectTransform* mask) {
    m_separateMask = mask;
    m_maskTransform = nullptr;
    m_maskTransformChanged = true;
    RecalculateIfEnabled();
}

MaskParameterInputs SoftMask::Inputs() {
    return {m_source,           m_sprite,          m_spriteBorderMode, m_texture, m_textureUVRect,
            m_invertOutsides,   m_preserveAspect,  MaskTransform(),    Canvas()};
}

void SoftMask::CalculateMaskParameters(bool full) {
    SoftMaskParameterCalculation::CalculateMaskParameters(Inputs(), full, m_parameters, m_sourceParameters);
    m_maskParamsHaveBeenCalculated = true;
}

// The dictionary maps each maskable to its index in the vector, which rejects duplicates and lets
// a detach find its slot without a search.
void SoftMask::AttachSoftMaskable(SoftMaskable* maskable) {
    if (!maskable || m_softMaskablesDictionary.contains(maskable)) return;
    m_softMaskablesDictionary[maskable] = m_softMaskables.size();
    m_softMaskables.push_back(maskable);
}

// Fills the gap with the last entry: detaching the first of three moves the third to index 0,
// records that index and shortens the vector, so order is not kept. If the maskable is itself the
// last, it is written over itself, and the dictionary erase must come at the end or the line
// recording the index would put it back.
void SoftMask::DetachSoftMaskable(SoftMaskable* maskable) {
    auto it = m_softMaskablesDictionary.find(maskable);
    if (it == m_softMaskablesDictionary.end()) return;
    const size_t index = it->second;
    SoftMaskable* last = m_softMaskables.back();
    m_softMaskables[index] = last;
    m_softMaskablesDictionary[last] = index;
    m_softMaskables.pop_back();
    m_softMaskablesDictionary.erase(maskable);
}

void SoftMask::AttachChildMask(SoftMask* mask) {
    if (mask && std::find(m_childMasks.begin(), m_childMasks.end(), mask) == m_childMasks.end())
        m_childMasks.push_back(mask);
}

void SoftMask::DetachChildMask(SoftMask* mask) {
    auto it = std::find(m_childMasks.begin(), m_childMasks.end(), mask);
    if (it == m_childMasks.end()) return;
    *it = m_childMasks.back();
    m_childMasks.pop_back();
}

// Old links are cut first, so a repeated call adds no duplicates. The search starts at the parent,
// which keeps the mask out of its own list, and takes in inactive objects, so a mask that is off
// is linked too.
void SoftMask::FindParentMasks() {
    DetachFromParents();
    Engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    if (!parent || !parent->gameObject()) return;
    for (SoftMask* m : parent->gameObject()->GetComponentsInParent<SoftMask>(true)) {
        if (m->WillBeDestroyed()) continue;
        m_parentMasks.push_back(m);
        m->AttachChildMask(this);
    }
}

void SoftMask::DetachFromParents() {
    for (SoftMask* m : m_parentMasks) m->DetachChildMask(this);
    m_parentMasks.clear();
}

void SoftMask::InvalidateMaskables() {
    for (SoftMaskable* m : m_softMaskables) m->Invalidate();
}

// A plain (not inverted) soft mask shows nothing outside its rect, so the
// rectangular clip on its object may cut there too; an inverted one shows
// everything outside and leaves that clip alone.
void SoftMask::SetPairedRectClipping(bool enabled) {
    if (m_invertOutsides) return;
    if (auto* clip = GetComponent<Engine::RectMask2D>(); clip && clip->enabled() != enabled) clip->SetEnabled(enabled);
}

void SoftMask::OnEnable() {
    // The rebuild registry must exist before the first canvas event.
    (void)Engine::CanvasUpdateRegistry::instance();
    // Removing first keeps a second OnEnable without an OnDisable between them from subscribing
    // twice.
    Engine::Canvas::willRenderCanvases.Remove(Base::Action(this, &SoftMask::OnWillRenderCanvases));
    Engine::Canvas::willRenderCanvases.Add(Base::Action(this, &SoftMask::OnWillRenderCanvases));
    m_subscribed = true;
    m_dirty = true;
    m_doFullUpdateForNextTransformChange = true;
    FindParentMasks();
    InvalidateMaskables();
    SetPairedRectClipping(true);
}

void SoftMask::OnDisable() {
    Engine::Canvas::willRenderCanvases.Remove(Base::Action(this, &SoftMask::OnWillRenderCanvases));
    m_subscribed = false;
    // The replacements go with the mask; graphics still holding one let go
    // of it when they rebuild their material below.
    m_replacementMaterials.clear();
    m_maskParamsHaveBeenCalculated = false;
    m_dirty = true;
    // This cuts the upward links only; child masks keep this one in their parent lists until it is
    // destroyed or they search again.
    DetachFromParents();
    InvalidateMaskables();
    SetPairedRectClipping(false);
}

void SoftMask::OnDestroy() {
    Engine::UIBehaviour::OnDestroy();
    // Set before the maskables search again below, since FindParentMasks and IsAlive go by this
    // flag.
    m_willBeDestroyed = true;
    // The children's lists are edited directly because their DetachFromParents would call back and
    // change m_childMasks during this loop.
    for (SoftMask* child : m_childMasks) std::erase(child->m_parentMasks, this);
    m_childMasks.clear();
    DetachFromParents();
    // Each maskable finds its masks again (without this one): walk a copy,
    // as they detach from this list while it is walked.
    const std::vector<SoftMaskable*> maskables = m_softMaskables;
    for (SoftMaskable* m : maskables) m->FindMasksAndInvalidate();
    m_softMaskables.clear();
    m_softMaskablesDictionary.clear();
}

void SoftMask::OnRectTransformDimensionsChange() {
    // Raised before the call, so the update run here already sees the change.
    m_maskTransformChanged = true;
    OnWillRenderCanvases();
}

void SoftMask::OnTransformParentChanged() {
    // The next Canvas() call searches again from the new place in the hierarchy.
    m_canvas = nullptr;
    m_dirty = true;
}

void SoftMask::OnCanvasHierarchyChanged() {
    m_canvas = nullptr;
    m_dirty = true;
}

}  // namespace Corvane::UI
