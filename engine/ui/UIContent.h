#pragma once
// Registers the canvas types with content, once at start-up, so screens,
// HUDs and menus are authored as templates. Objects of a canvas are authored
// with "rectTransform" instead of "transform" (ContentTree.h); every
// component below also takes "enabled". Members go by the properties' names:
//   RectTransform: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta,
//     offsetMin, offsetMax, and the transform's localPosition,
//     localRotation, localEulerAngles, localScale
//   Canvas: renderMode, scaleFactor, referencePixelsPerUnit, pixelPerfect,
//     overrideSorting, sortingOrder, worldCamera, planeDistance,
//     additionalShaderChannels
//   CanvasScaler: uiScaleMode, referencePixelsPerUnit, scaleFactor,
//     referenceResolution, screenMatchMode, matchWidthOrHeight, physicalUnit,
//     fallbackScreenDPI, defaultSpriteDPI, dynamicPixelsPerUnit
//   CanvasGroup: alpha, interactable, blocksRaycasts, ignoreParentGroups
//   GraphicRaycaster: ignoreReversedGraphics, blockingObjects
//   every graphic: color, material, raycastTarget, raycastPadding, maskable
//   Image: sprite, type, preserveAspect, fillCenter, fillMethod, fillAmount,
//     fillClockwise, fillOrigin, useSpriteMesh, pixelsPerUnitMultiplier,
//     alphaHitTestMinimumThreshold
//   Text: text, font, fontSize, alignment, lineSpacing
//   MeshTextLabel: text, richText, font, fontSize, enableAutoSizing,
//     fontSizeMin, fontSizeMax, fontStyle (MeshTextFontStyles), alignment
//     (MeshTextAlignment; either by name or by number, 514 for "Center")
//   every selectable: interactable, transition, colors (ColorBlock),
//     spriteState (SpriteState), targetGraphic, navigation (Navigation:
//     mode, wrapAround, selectOnUp/Down/Left/Right as {"$local": id})
//   Button: the selectable members; Toggle: isOn, group, graphic,
//     toggleTransition; ToggleGroup: allowSwitchOff
//   Slider: the selectable members, fillRect, handleRect, direction
//     ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"),
//     minValue, maxValue, wholeNumbers, value (clamped once all are read)
//   Scrollbar: the selectable members, handleRect, direction, size,
//     numberOfSteps, value
//   ScrollRect: content, viewport, horizontal, vertical, movementType,
//     elasticity, inertia, decelerationRate, scrollSensitivity,
//     horizontalScrollbar, verticalScrollbar
//   HorizontalLayoutGroup, VerticalLayoutGroup: padding (RectOffset: left,
//     right, top, bottom), childAlignment, spacing, childForceExpandWidth,
//     childForceExpandHeight, childControlWidth, childControlHeight,
//     childScaleWidth, childScaleHeight, reverseArrangement
//   GridLayoutGroup: padding, childAlignment, startCorner, startAxis,
//     cellSize, spacing, constraint, constraintCount
//   LayoutElement: ignoreLayout, minWidth, minHeight, preferredWidth,
//     preferredHeight, flexibleWidth, flexibleHeight, layoutPriority
//   ContentSizeFitter: horizontalFit, verticalFit
//   Mask: showMaskGraphic; RectMask2D: padding
//   EventSystem: firstSelected, sendNavigationEvents, pixelDragThreshold
//   StandaloneInputModule: horizontalAxis, verticalAxis, submitButton,
//     cancelButton, inputActionsPerSecond, repeatDelay, forceModuleActive
//   InputSystemInput: actions ({"$ref"} to an input-action asset),
//     actionMap (default "UI"): keyboard and gamepad navigation
// Enums are authored by their value names ("ScaleWithScreenSize", "Sliced").
namespace Engine::UI {

void RegisterUIContent();

}  // namespace Engine::UI
