#pragma once
// The canvas properties clips may drive (RegisterUIContent registers them):
//   CanvasGroup   "m_Alpha"
//   Graphic       "m_Color.r|g|b|a" (Image, Text and every other graphic)
//   RectTransform "m_AnchoredPosition.x|y", "m_SizeDelta.x|y", "m_Pivot.x|y"
namespace Engine::UI {

void RegisterUIAnimatedProperties();

}  // namespace Engine::UI
