#!/usr/bin/env python3
"""Writes the co-op input selection screen under
content/Resources/UI/Screens/CoopInput: the title, one panel per player (the
join look with the unpaired controllers' submit buttons, the ready look with
the back hint), the continue and back buttons; one content and screen data
per co-op mode, whose "Continue" starts that mode's world and shows the play
screen; the actions that start those worlds and the ones the co-op cards of
the mode menu run to show the screen. Run from anywhere."""
from menu_parts import FILL, button, colour, text
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Screens/CoopInput/"
AUDIO = {"$ref": "Audio/AudioControllerProvider"}
MODES = {"EndlessCoop": "MODE_SELECT_MENU_ENDLESS_COOP", "TimeAttackCoop": "MODE_SELECT_MENU_TIMEATTACK_COOP"}


def glyph_row(first_id):
    """The row of submit-button pictures; the first picture is copied per kind
    of unpaired pad."""
    image = {"name": "Glyph", "rectTransform": rect((0, 0), (0, 0), (0, 0), (0, 0), (48, 48)),
             "components": [{"$type": "Image", "$id": first_id + 1, "raycastTarget": False}]}
    return {"name": "Glyphs", "$id": first_id + 2, "active": False,
            "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -10), (300, 48)),
            "components": [
                {"$type": "HorizontalLayoutGroup", "$id": first_id + 3, "spacing": 8, "childAlignment": "MiddleCenter",
                 "childControlWidth": False, "childControlHeight": False, "enabled": False},
                {"$type": "Vitrel.UI.DisplayGlyphsForConnectedControllers", "$id": first_id,
                 "m_defaultKey": "Button_Submit", "m_buttonImages": [{"$local": first_id + 1}],
                 "m_horizontalLayoutGroup": {"$local": first_id + 3}}],
            "children": [image, {"name": "End", "rectTransform": rect((0, 0), (0, 0), (0, 0), (0, 0), (0, 0))}]}


def panel(index, x):
    base = 500 + index * 100
    return {"name": "Player%d" % (index + 1), "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, 0),
                                                                    (420, 320)),
            "components": [
                {"$type": "Image", "color": colour(0.12, 0.14, 0.24, 0.9)},
                {"$type": "InputSelectionUI", "m_controllerUnassigned": {"$local": base + 10},
                 "m_controllerAssigned": {"$local": base + 11}, "m_header": {"$local": base + 21},
                 "m_headerSplit": {"$local": base + 31}, "m_connectedControllerGlyphs": {"$local": base + 40},
                 "m_back": {"$local": base + 50}}],
            "children": [
                {"name": "Unassigned", "$id": base + 10, "rectTransform": FILL,
                 "components": [{"$type": "Image", "color": colour(0.3, 0.3, 0.36, 0.5), "raycastTarget": False}]},
                {"name": "Assigned", "$id": base + 11, "active": False, "rectTransform": FILL,
                 "components": [{"$type": "Image", "color": colour(0.25, 0.6, 0.35, 0.6), "raycastTarget": False}]},
                text("Header", base + 20, rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 60), (-20, 60)), 30,
                     "MiddleCenter", binding_id=base + 21),
                text("HeaderSplit", base + 30, rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 60), (-20, 60)), 30,
                     "MiddleCenter", binding_id=base + 31, active=False),
                glyph_row(base + 40),
                text("Back", base + 50, rect((0, 0), (1, 0), (0.5, 0), (0, 16), (-20, 40)), 22, "MiddleCenter",
                     active=False),
            ]}


def widget(node, ident):
    """Names the button's focus widget, for the group's first selection."""
    node["components"][2]["$id"] = ident
    return node


def template():
    screen = {"$type": "CoopInputSelectScreen", "m_selectionHandler": {"$local": 11},
              "m_players": [{"$local": 500 + 1}, {"$local": 600 + 1}],
              "m_continueButton": {"$local": 701}, "m_backButton": {"$local": 711}, "m_title": {"$local": 101}}
    root = {"name": "SelectInput", "rectTransform": FILL,
            "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"},
                           screen],
            "children": [
                text("Title", 100, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (800, 60)), 40, "MiddleCenter",
                     binding_id=101),
                panel(0, -230), panel(1, 230),
                {"name": "Buttons", "rectTransform": rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 30), (600, 60)),
                 "components": [{"$type": "Vitrel.UI.SelectionGroupHandler", "$id": 11,
                                 "m_defaultSelection": {"$local": 704}}],
                 "children": [
                     widget(button("Back", "SelectInput_BackButton", "HINT_BACK",
                                   rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (260, 56)), 710), 714),
                     widget(button("Continue", "SelectInput_Continue", "HTP_MENU_CONTINUE_OPTION",
                                   rect((1, 0.5), (1, 0.5), (1, 0.5), (0, 0), (260, 56)), 700), 704),
                 ]},
            ]}
    # The panels' components carry the ids the screen names.
    for i, child in enumerate(root["children"][1:3]):
        child["components"][1]["$id"] = 500 + i * 100 + 1
    return {"$type": "Template", "root": root}


def content(mode):
    back = [{"$ref": "UI/Actions/BackScreen"}]
    play = [{"$ref": "UI/Actions/Play" + mode + "World"}, {"$ref": "UI/Actions/ShowGameplayMain"}]
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT, "_text": MODES[mode],
            "m_buttonActionSets": [{"Name": "Continue", "Actions": play}],
            "BackButtonActions": back}


def play_action(mode):
    return {"$type": "Vitrel.UI.Actions.WorldPlayAction", "_context": CONTEXT,
            "_stopAction": {"$ref": "UI/Actions/WorldStopToMainMenu"}, "_gameMode": mode, "_audioProvider": AUDIO,
            "_worldIndex": 0}


def show_action(mode):
    return {"$type": "Vitrel.UI.Actions.ShowSelectInputAction", "_context": CONTEXT,
            "m_selectInputData": {"$ref": "UI/" + FOLDER + mode + "View"}}


if __name__ == "__main__":
    write(FOLDER + "SelectInput.json", template())
    for mode in MODES:
        write(FOLDER + mode + "Content.json", content(mode))
        write(FOLDER + mode + "View.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                            "_content": {"$ref": "UI/" + FOLDER + mode + "Content"}})
        write("Actions/Play" + mode + "World.json", play_action(mode))
        write("Actions/ShowSelectInput" + mode + ".json", show_action(mode))
