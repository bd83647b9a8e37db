#!/usr/bin/env python3
"""Writes the controls screen under content/Resources/UI/Screens/Controls:
the steering-speed slider with its value, the hide-sticks row (a toggle
and the two state labels) and the defaults button, one focus column; the
content with the "Hide" and "Default" submit names (leaving writes the
controls document) and the screen data the options list pushes. Run from
anywhere."""
from menu_parts import FILL, WHITE, colour, text, row_backing, selected_frame
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Screens/Controls/"
ROW = (720, 72)
VERTICAL = {"Mode": "Vertical"}


def row_rect(i):
    return rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -90 * i), ROW)


def speed_row():
    slider = {"name": "Slider", "rectTransform": rect((0.35, 0.5), (0.85, 0.5), (0.5, 0.5), (0, 0), (0, 20)),
              "components": [{"$type": "Slider", "$id": 120, "minValue": 0, "maxValue": 1, "value": 1,
                              "fillRect": {"$local": 131}, "handleRect": {"$local": 141},
                              "targetGraphic": {"$local": 142}, "direction": "LeftToRight",
                              "navigation": {"mode": "None"}}],
              "children": [
                  {"name": "Track", "rectTransform": rect((0, 0.25), (1, 0.75), (0.5, 0.5), (0, 0), (0, 0)),
                   "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.3, 0.33, 0.45)}]},
                  {"name": "FillArea", "rectTransform": rect((0, 0.25), (1, 0.75), (0.5, 0.5), (0, 0), (0, 0)),
                   "children": [{"name": "Fill", "rectTransform": rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (0, 0))
                                 | {"$id": 131},
                                 "components": [{"$type": "Image", "raycastTarget": False,
                                                 "color": colour(0.55, 0.75, 1)}]}]},
                  {"name": "HandleArea", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-20, 0)),
                   "children": [{"name": "Handle", "rectTransform": rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (28, 12))
                                 | {"$id": 141},
                                 "components": [{"$type": "Image", "$id": 142, "color": WHITE,
                                                 "sprite": {"$ref": "Placeholder/Circle"}}]}]}]}
    return {"name": "Speed", "rectTransform": row_rect(0),
            "components": [{"$type": "Vitrel.UI.SelectableSlider", "$id": 110, "m_navigation": VERTICAL,
                            "m_slider": {"$local": 120}, "m_selectedState": {"$local": 111}}],
            "children": [selected_frame(111), row_backing(),
                         text("Label", 150, rect((0, 0), (0.35, 1), (0, 0.5), (20, 0), (-20, 0)), 26, "MiddleLeft",
                              key="SETTINGS_SPEED"),
                         slider,
                         text("Value", 160, rect((0.85, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), 26, "MiddleCenter",
                              colour(1, 0.85, 0.45))]}


def button_row(name, i, ident, submit, key, extra=()):
    return {"name": name, "$id": ident + 3, "rectTransform": row_rect(i),
            "components": [
                {"$type": "Image", "$id": ident, "color": colour(0.3, 0.36, 0.62),
                 "sprite": {"$ref": "Placeholder/RoundedRect"}},
                {"$type": "Button", "$id": ident + 1, "targetGraphic": {"$local": ident},
                 "colors": {"normalColor": WHITE, "highlightedColor": colour(0.85, 0.9, 1),
                            "pressedColor": colour(0.6, 0.6, 0.7), "selectedColor": colour(1, 0.78, 0.25),
                            "fadeDuration": 0},
                 "navigation": {"mode": "None"}},
                {"$type": "Vitrel.UI.SelectableWidget", "$id": ident + 2, "m_navigation": VERTICAL,
                 "m_selectable": {"$local": ident + 1}, "m_submitAction": submit}],
            "children": [text("Label", ident + 4, rect((0, 0), (0.6, 1), (0, 0.5), (20, 0), (-20, 0)), 26,
                              "MiddleLeft", key=key)] + list(extra)}


def hide_row():
    """The toggle shows the setting; the two labels name it."""
    toggle = {"name": "Toggle", "rectTransform": rect((1, 0.5), (1, 0.5), (1, 0.5), (-16, 0), (48, 48)),
              "components": [{"$type": "Image", "$id": 230, "raycastTarget": False, "color": colour(0.1, 0.1, 0.16),
                              "sprite": {"$ref": "Placeholder/RoundedRect"}},
                             {"$type": "Corvane.UI.SuperToggle", "$id": 231, "targetGraphic": {"$local": 230},
                              "navigation": {"mode": "None"}, "m_config": {"$ref": "UI/Screens/Languages/LanguageToggleConfig"},
                              "m_type": 0}]}
    state = lambda name, ident, key, active: text(name, ident, rect((0.6, 0), (1, 1), (0.5, 0.5), (-40, 0), (-80, 0)),
                                                  24, "MiddleRight", colour(1, 0.85, 0.45), key=key, node_id=ident + 1,
                                                  active=active)
    return button_row("HideSticks", 1, 200, "Hide", "SETTINGS_HIDE_STICKS",
                      [state("Hidden", 240, "SETTINGS_STICKS_HIDDEN", False),
                       state("Shown", 250, "SETTINGS_STICKS_SHOWN", True), toggle])


def template():
    screen = {"$type": "Vitrel.UI.ControlsScreen", "m_selectionHandler": {"$local": 11},
              "m_slider": {"$local": 110}, "m_sliderText": {"$local": 160},
              "m_hideJoysticksToggle": {"$local": 231}, "m_hideJoysticksMode": {"$local": 241},
              "m_showJoysticksMode": {"$local": 251}}
    return {"$type": "Template", "root": {
        "name": "Controls", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            text("Header", 100, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (700, 60)), 40, "MiddleCenter",
                 key="SETTINGS_CONTROLS"),
            {"name": "Rows", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 20), (ROW[0], 260)),
             "components": [{"$type": "Vitrel.UI.SelectionGroupHandler", "$id": 11,
                             "m_defaultSelection": {"$local": 110}}],
             "children": [speed_row(), hide_row(), button_row("Default", 2, 300, "Default", "SETTINGS_DEFAULT")]},
        ]}}


def content():
    leave = [{"$ref": "UI/Actions/SaveControls"}, {"$ref": "UI/Actions/BackScreen"}]
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT,
            "_leftHint": {"$ref": "UI/Items/HintBack"}, "BackButtonActions": leave, "CancelActions": leave}


if __name__ == "__main__":
    write(FOLDER + "Controls.json", template())
    write(FOLDER + "ControlsContent.json", content())
    write(FOLDER + "ControlsView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                         "_content": {"$ref": "UI/" + FOLDER + "ControlsContent"}})
