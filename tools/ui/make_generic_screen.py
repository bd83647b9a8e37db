#!/usr/bin/env python3
"""Writes the generic screen fixture: a screen template with a vertical group
of three buttons (each a focusable widget with a submit name) and the two
button hints, its content with one action set per submit name, and the two
hint items. Run from anywhere; it writes under content/Resources/UI."""
from ui_content import rect, write


WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}




FILL = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def button(name, first_id):
    image_id, button_id, widget_id = first_id, first_id + 1, first_id + 2
    return {
        "name": name,
        "rectTransform": {},
        "components": [
            {"$type": "Image", "$id": image_id, "color": {"r": 0.95, "g": 0.95, "b": 0.95, "a": 1}},
            {"$type": "LayoutElement", "preferredHeight": 30},
            {
                "$type": "Button",
                "$id": button_id,
                "targetGraphic": {"$local": image_id},
                "colors": {
                    "normalColor": WHITE,
                    "highlightedColor": {"r": 0.85, "g": 0.9, "b": 1, "a": 1},
                    "pressedColor": {"r": 0.6, "g": 0.6, "b": 0.7, "a": 1},
                    "selectedColor": {"r": 1, "g": 0.78, "b": 0.25, "a": 1},
                    "fadeDuration": 0,
                },
                "navigation": {"mode": "None"},
            },
            {
                "$type": "Vitrel.UI.SelectableWidget",
                "$id": widget_id,
                "m_navigation": {"Mode": "Vertical", "WrapAround": True},
                "m_selectable": {"$local": button_id},
                "m_submitAction": name,
            },
        ],
        "children": [
            {
                "name": "Label",
                "rectTransform": FILL,
                "components": [
                    {
                        "$type": "Text",
                        "text": name,
                        "fontSize": 16,
                        "alignment": "MiddleCenter",
                        "color": {"r": 0.08, "g": 0.09, "b": 0.16, "a": 1},
                        "raycastTarget": False,
                    }
                ],
            }
        ],
    }


def hint(name, hint_id, left):
    anchor = (0, 0) if left else (1, 0)
    position = (12, 10) if left else (-12, 10)
    return {
        "name": name,
        "rectTransform": rect(anchor, anchor, anchor, position, (130, 24)),
        "components": [
            {
                "$type": "Corvane.UI.SmartText",
                "raycastTarget": False,
                "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": 16,
                               "m_Alignment": "MiddleLeft" if left else "MiddleRight"},
                "m_text": "",
            },
            {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "$id": hint_id + 1},
            {"$type": "CanvasGroup", "$id": hint_id + 2},
            {"$type": "Vitrel.UI.Components.Hint", "$id": hint_id,
             "m_localiseSmartText": {"$local": hint_id + 1}, "m_canvasGroup": {"$local": hint_id + 2}},
        ],
    }


NAMES = ["Play", "Options", "Credits"]


def template():
    buttons = [button(name, 100 + 10 * i) for i, name in enumerate(NAMES)]
    return {
        "$type": "Template",
        "root": {
            "name": "GenericScreenFixture",
            "rectTransform": {},
            "components": [
                {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                 "referenceResolution": {"x": 320, "y": 180}, "screenMatchMode": "MatchWidthOrHeight",
                 "matchWidthOrHeight": 0.5},
                {"$type": "GraphicRaycaster"},
                {"$type": "Vitrel.UI.GenericScreen", "m_selectionHandler": {"$local": 11},
                 "m_leftHint": {"$local": 200}, "m_rightHint": {"$local": 300}, "m_flipInputForRTLLanguage": True},
            ],
            "children": [
                {"name": "Background", "rectTransform": FILL,
                 "components": [{"$type": "Image", "color": {"r": 0.12, "g": 0.14, "b": 0.24, "a": 1},
                                 "raycastTarget": False}]},
                {
                    "name": "Buttons",
                    "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 12), (120, 106)),
                    "components": [
                        {"$type": "VerticalLayoutGroup", "spacing": 8, "childControlWidth": True,
                         "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
                        {"$type": "Vitrel.UI.SelectionGroupHandler", "$id": 11, "m_defaultSelection": {"$local": 102}},
                    ],
                    "children": buttons,
                },
                hint("LeftHint", 200, True),
                hint("RightHint", 300, False),
            ],
        },
    }


def content():
    return {
        "$type": "Vitrel.UI.Data.Content.GenericContentData",
        "_uiContext": {"$ref": "UI/ActionsContext"},
        "_leftHint": {"$ref": "UI/Items/HintBack"},
        "_rightHint": {"$ref": "UI/Items/HintRetry"},
        "BackButtonActions": [{"$ref": "UI/Actions/BackScreen"}],
        "m_buttonActionSets": [{"Name": name, "Actions": [{"$ref": "UI/Actions/BackScreen"}]} for name in NAMES],
    }


def item(label):
    return {"$type": "Vitrel.UI.Data.UIItemData", "_uiContext": {"$ref": "UI/ActionsContext"}, "_label": label}




if __name__ == "__main__":
    write("Screens/GenericScreenFixture.json", template())
    write("Screens/GenericScreenFixtureContent.json", content())
    write("Items/HintBack.json", item("HINT_BACK"))
    write("Items/HintRetry.json", item("HINT_RETRY_TOUCH"))
