#!/usr/bin/env python3
"""Writes the leaderboards screen under content/Resources/UI/Screens/Leaderboards:
the board picture with the board name between the two tabs at the top, the
filter name under it, the list of rows with its loading spinner, its
signed-out and no-data texts and the pinned copies of the player's row at
its top and bottom edges, the back and filter buttons with their hints at
the bottom, the content (a header per board and per filter, the hints), the
screen data the navigation pushes, and one placeholder picture per board.
Run from anywhere."""
import json
import os

from make_inline_images import write_png
from menu_parts import FILL, WHITE, button, colour, colour_set, text
from ui_content import ROOT, rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Screens/Leaderboards/"
SCREEN_TYPE = "Vitrel.UI.LeaderboardsScreen"

# The header key of every board, by board value: the ten worlds, story mode,
# then the modes (the two co-op boards are never shown but keep their place).
BOARD_KEYS = ["WORLD_%03d_NAME" % i for i in range(10)] + [
    "MODE_SELECT_MENU_STORY", "MODE_SELECT_MENU_ENDLESS", "MODE_SELECT_MENU_ENDLESS_COOP",
    "MODE_SELECT_MENU_TIMEATTACK", "MODE_SELECT_MENU_TIMEATTACK_COOP", "MODE_SELECT_MENU_BONUS",
    "MODE_SELECT_MENU_BOSSRUSH"]
# By filter value: Overall, User.
FILTER_KEYS = ["LEADERBOARD_FILTER_OVERALL", "LEADERBOARD_FILTER_USER"]
# A hue per board for its placeholder picture.
BOARD_HUES = [(0.36, 0.78, 0.55), (0.8, 0.5, 0.3), (0.55, 0.8, 0.95), (0.85, 0.35, 0.9), (0.7, 0.6, 0.45),
              (0.3, 0.7, 0.75), (0.75, 0.7, 0.35), (0.45, 0.5, 0.9), (0.95, 0.45, 0.3), (0.6, 0.9, 0.95),
              (0.95, 0.8, 0.3), (0.4, 0.9, 0.4), (0.4, 0.9, 0.6), (0.95, 0.55, 0.55), (0.95, 0.6, 0.7),
              (0.7, 0.55, 0.95), (0.95, 0.3, 0.35)]

ROW_HEIGHT = 40
LIST_WIDTH = 760


def row_texts(first_id):
    """Rank, name and score across a row, as ids first_id, +1, +2."""
    return [text("Rank", first_id, rect((0, 0), (0, 1), (0, 0.5), (12, 0), (80, 0)), 22, "MiddleLeft"),
            text("Name", first_id + 1, rect((0, 0), (1, 1), (0.5, 0.5), (-20, 0), (-280, 0)), 22, "MiddleLeft"),
            text("Score", first_id + 2, rect((1, 0), (1, 1), (1, 0.5), (-12, 0), (200, 0)), 22, "MiddleRight")]


def row_template():
    light = colour(0.92, 0.94, 1)
    gold = colour(1, 0.85, 0.35)
    return {"name": "RowTemplate", "$id": 600, "active": False,
            "rectTransform": rect((0, 1), (0, 1), (0, 1), (0, 0), (LIST_WIDTH, ROW_HEIGHT)),
            "components": [
                {"$type": "Image", "$id": 601, "raycastTarget": False, "color": colour(0.16, 0.18, 0.3)},
                {"$type": "Vitrel.UI.LeaderboardsScrollGridItem", "$id": 602, "HorizontalAnchor": "ExpandSize",
                 "m_backing": {"$local": 601}, "m_rank": {"$local": 610}, "m_name": {"$local": 611},
                 "m_score": {"$local": 612},
                 "m_evenColourSet": colour_set(colour(0.16, 0.18, 0.3), light, light, light),
                 "m_oddColourSet": colour_set(colour(0.12, 0.13, 0.23), light, light, light),
                 "m_playerColourSet": colour_set(colour(0.45, 0.32, 0.1), gold, gold, gold)}],
            "children": row_texts(610)}


def pinned_row(name, ident, top):
    anchor = (0.5, 1) if top else (0.5, 0)
    return {"name": name, "active": False,
            "rectTransform": rect(anchor, anchor, anchor, (0, 0), (LIST_WIDTH, ROW_HEIGHT)),
            "components": [
                {"$type": "Image", "raycastTarget": False, "color": colour(0.45, 0.32, 0.1, 0.95)},
                {"$type": "Vitrel.UI.LeaderboardsPlayerItem", "$id": ident, "m_rank": {"$local": ident + 1},
                 "m_name": {"$local": ident + 2}, "m_score": {"$local": ident + 3}}],
            "children": row_texts(ident + 1)}


def hint(name, hint_id, position):
    return {"name": name, "rectTransform": rect((1, 0), (1, 0), (1, 0), position, (200, 30)),
            "components": [
                {"$type": "Corvane.UI.SmartText", "raycastTarget": False,
                 "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": 20, "m_Alignment": "MiddleRight"}},
                {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "$id": hint_id + 1},
                {"$type": "CanvasGroup", "$id": hint_id + 2},
                {"$type": "Vitrel.UI.Components.Hint", "$id": hint_id,
                 "m_localiseSmartText": {"$local": hint_id + 1}, "m_canvasGroup": {"$local": hint_id + 2}}]}


def state_text(name, ident, key):
    return text(name, ident + 1, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (LIST_WIDTH - 40, 60)), 26,
                "MiddleCenter", key=key, active=False, node_id=ident)


def board_list():
    return {"name": "List", "rectTransform": rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 100), (LIST_WIDTH, 400)),
            "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.06, 0.07, 0.13, 0.9)}],
            "children": [
                {"name": "GridSelectedState", "$id": 590, "active": False,
                 "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (8, 8)),
                 "components": [{"$type": "Image", "raycastTarget": False, "color": colour(1, 0.78, 0.25, 0.9)}],
                 "children": [{"name": "Inside", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-8, -8)),
                               "components": [{"$type": "Image", "raycastTarget": False,
                                               "color": colour(0.06, 0.07, 0.13, 1)}]}]},
                {"name": "View", "$id": 500, "rectTransform": FILL,
                 "components": [
                     {"$type": "RectMask2D"},
                     {"$type": "ScrollRect", "$id": 501, "content": {"$local": 510}, "horizontal": False,
                      "vertical": True, "movementType": "Clamped"},
                     {"$type": "Corvane.UI.ScrollGridDragListener", "m_scrollGrid": {"$local": 521}},
                     {"$type": "Corvane.UI.ScrollGridTransformChangeListener", "m_scrollGrid": {"$local": 521}}],
                 "children": [
                     {"name": "Content", "rectTransform": rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)) | {"$id": 510}},
                     {"name": "Grid", "$id": 520, "rectTransform": FILL,
                      "components": [
                          {"$type": "Corvane.UI.ScrollGrid", "$id": 521, "m_scrollRect": {"$local": 501},
                           "m_cellSpacing": {"x": 0, "y": 2}},
                          {"$type": "Vitrel.UI.LeaderboardsScrollGrid", "$id": 530,
                           "m_scrollRect": {"$local": 501}, "m_scrollGrid": {"$local": 521},
                           "m_itemPrefab": {"$local": 602},
                           "m_playerItemTop": {"$local": 540}, "m_playerItemBottom": {"$local": 550},
                           "m_loadingSpinner": {"$local": 560}, "m_signedOut": {"$local": 570},
                           "m_noData": {"$local": 580}, "m_leftTab": {"$local": 703}, "m_rightTab": {"$local": 713},
                           "m_back": {"$local": 723}, "m_filter": {"$local": 733},
                           "m_gridSelectedState": {"$local": 590}}]}]},
                pinned_row("PlayerRowTop", 540, True),
                pinned_row("PlayerRowBottom", 550, False),
                {"name": "Spinner", "$id": 560, "active": False,
                 "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (64, 64)),
                 "components": [{"$type": "Image", "raycastTarget": False, "color": WHITE,
                                 "sprite": {"$ref": "Placeholder/Ring"}}]},
                state_text("SignedOut", 570, "LEADERBOARD_SIGNED_OUT"),
                state_text("NoData", 580, "LEADERBOARD_DEFAULT_TEXT"),
            ]}


def template():
    top = lambda y, size: rect((0.5, 1), (0.5, 1), (0.5, 1), (0, y), size)
    screen = {"$type": SCREEN_TYPE, "m_selectionHandler": {"$local": 530}, "m_flipInputForRTLLanguage": False,
              "m_boardTypeLabel": {"$local": 401}, "m_filterLabel": {"$local": 411},
              "m_flavourImage": {"$local": 420}, "m_flavourImage2": {"$local": 421},
              "m_flavours": [{"$ref": "UI/Screens/Leaderboards/Boards/Board%02d" % i} for i in range(len(BOARD_KEYS))],
              "m_filterHint": {"$local": 800}, "m_backHint": {"$local": 810},
              "m_leaderboardsScrollGrid": {"$local": 530}}
    return {"$type": "Template", "root": {
        "name": "Leaderboards", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            {"name": "Background", "rectTransform": FILL,
             "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.1, 0.11, 0.2, 0.96)}]},
            {"name": "Flavour", "rectTransform": top(-16, (360, 120)),
             "children": [{"name": "Front", "rectTransform": FILL,
                           "components": [{"$type": "Image", "$id": 420, "raycastTarget": False,
                                           "color": colour(1, 1, 1, 0)}]},
                          {"name": "Back", "rectTransform": FILL,
                           "components": [{"$type": "Image", "$id": 421, "raycastTarget": False, "enabled": False,
                                           "color": WHITE}]}]},
            text("BoardName", 400, top(-140, (520, 44)), 34, "MiddleCenter", binding_id=401),
            text("FilterName", 410, top(-184, (520, 32)), 24, "MiddleCenter", colour(0.75, 0.8, 1), binding_id=411),
            button("LeftTab", "PrevBoard", "HINT_PREV", top(-130, (72, 64)) | {"anchoredPosition": {"x": -330, "y": -130}}, 700),
            button("RightTab", "NextBoard", "HINT_NEXT", top(-130, (72, 64)) | {"anchoredPosition": {"x": 330, "y": -130}}, 710),
            board_list(),
            button("Back", "BackButton", "HINT_BACK", rect((0, 0), (0, 0), (0, 0), (24, 24), (180, 56)), 720),
            button("Filter", "Filter", "HINT_FILTER", rect((1, 0), (1, 0), (1, 0), (-24, 24), (180, 56)), 730),
            hint("FilterHint", 800, (-24, 116)),
            hint("BackHint", 810, (-24, 84)),
            row_template(),
        ]}}


def header(key):
    return {"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": key, "_uiContext": CONTEXT}


def item(label):
    return {"$type": "Vitrel.UI.Data.UIItemData", "_uiContext": CONTEXT, "_label": label}


def content():
    return {"$type": "Vitrel.UI.Data.Content.LeaderboardsMenuData", "_uiContext": CONTEXT,
            "_boardHeaders": [header(key) for key in BOARD_KEYS],
            "_filters": [header(key) for key in FILTER_KEYS],
            "_lowerRightFirstHint": item("HINT_FILTER"),
            "_lowerRightSecondHint": {"$ref": "UI/Items/HintBack"},
            "BackButtonActions": [{"$ref": "UI/Actions/BackScreen"}],
            "CancelActions": [{"$ref": "UI/Actions/BackScreen"}]}


def board_picture(index):
    """A banner of the board's hue with lighter diagonal stripes and the
    board's number as a row of dots along the bottom."""
    width, height = 96, 32
    r, g, b = BOARD_HUES[index]
    img = []
    for y in range(height):
        row = []
        for x in range(width):
            stripe = ((x + y) // 6) % 2 == 0
            k = 1.0 if stripe else 0.75
            px = (int(255 * r * k), int(255 * g * k), int(255 * b * k), 255)
            if y < 6 and 4 <= x < 4 + 6 * (index + 1) and (x - 4) % 6 < 4 and y >= 2:
                px = (250, 250, 250, 255)
            row.append(px)
        img.append(row)
    return img


def write_board_pictures():
    folder = os.path.join(ROOT, FOLDER, "Boards")
    os.makedirs(folder, exist_ok=True)
    for i in range(len(BOARD_KEYS)):
        name = "Board%02d" % i
        write_png(os.path.join(folder, name + "Texture.png"), board_picture(i))
        write(FOLDER + "Boards/" + name + ".json",
              {"$type": "Sprite", "texture": {"$ref": "UI/" + FOLDER + "Boards/" + name + "Texture"},
               "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100})


def view_data():
    return {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
            "_content": {"$ref": "UI/" + FOLDER + "LeaderboardsContent"}}


def show_action():
    return {"$type": "Vitrel.UI.Actions.ShowDatadScreenAction", "_context": CONTEXT, "_screenUI": "Leaderboards",
            "_data": {"$ref": "UI/" + FOLDER + "LeaderboardsView"}}


if __name__ == "__main__":
    write(FOLDER + "Leaderboards.json", template())
    write(FOLDER + "LeaderboardsContent.json", content())
    write(FOLDER + "LeaderboardsView.json", view_data())
    write("Actions/ShowLeaderboards.json", show_action())
    write_board_pictures()
