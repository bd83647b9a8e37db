#!/usr/bin/env python3
"""Writes the mode carousel under content/Resources/UI/Screens/ModeMenu: the
header, the horizontal strip of mode cards over a glow at the middle, the
middle card's name under it, a three-row preview of that mode's
leaderboard with its spinner and message, the back and leaderboards
buttons, the content with the seven cards, the screen data the main menu's
"Play" pushes (also the story node of the deep-link tree) and the action
that pushes it. Run from anywhere."""
from menu_parts import FILL, WHITE, button, colour, colour_set, text
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
RESOURCES = {"$ref": "UI/Data/UIResourcesProvider"}
FOLDER = "Screens/ModeMenu/"
CARD = 220
STRIP_WIDTH = 1280
PREVIEW_ROWS = 3


def card_actions(card):
    """The story card starts the story (the intro first on a first boot);
    every other card plays its mode's world. Each shows the play screen, and
    the world's stop action leads back to the main menu. The co-op cards
    first show the co-op input selection."""
    if card == "Story":
        return [{"$ref": "UI/Actions/StartStory"}]
    if card.endswith("Coop"):
        return coop_card_actions(card)
    return [{"$ref": "UI/Actions/Play%sWorld" % card}, {"$ref": "UI/Actions/ShowGameplayMain"}]


def coop_card_actions(card):
    """A co-op card shows the input selection screen, whose "Continue" starts
    the mode's world once a second player has joined."""
    return [{"$ref": "UI/Actions/ShowSelectInput" + card}]


def locked_card_actions(card):
    """A locked card explains how to open it."""
    return [{"$ref": "UI/Actions/Hints/ShowHintLocked"}]


# (asset name, label key, icon, board, worlds opened beyond which it opens,
# endless mode completed first); boss rush opens with its own flag.
CARDS = [
    ("Story", "MODE_SELECT_MENU_STORY", "StoryMode", "StoryMode", 0, False),
    ("Endless", "MODE_SELECT_MENU_ENDLESS", "Endless", "Endless", 1, False),
    ("EndlessCoop", "MODE_SELECT_MENU_ENDLESS_COOP", "EndlessCoop", "EndlessCoop", 1, False),
    ("TimeAttack", "MODE_SELECT_MENU_TIMEATTACK", "TimeAttack", "TimeAttack", 1, False),
    ("TimeAttackCoop", "MODE_SELECT_MENU_TIMEATTACK_COOP", "TimeAttackCoop", "TimeAttackCoop", 1, False),
    ("Bonus", "MODE_SELECT_MENU_BONUS", "BonusMode", "BonusMode", 3, False),
    ("BossRush", "MODE_SELECT_MENU_BOSSRUSH", "BossRush", "BossRush", 10, False),
]


def card_template():
    return {"name": "CardTemplate", "active": False,
            "rectTransform": rect((0, 1), (0, 1), (0.5, 0.5), (0, 0), (CARD, CARD)),
            "components": [{"$type": "Vitrel.UI.ModeMenuScrollItem", "$id": 300, "HorizontalAnchor": "AlignCenter",
                            "m_image": {"$local": 311}, "m_lockImage": {"$local": 320},
                            "m_selectedState": {"$local": 330}, "m_lockedColour": colour(0.32, 0.32, 0.38)}],
            "children": [
                {"name": "SelectedState", "$id": 330, "active": False,
                 "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (14, 14)),
                 "components": [{"$type": "Image", "raycastTarget": False, "color": colour(1, 0.78, 0.25),
                                 "sprite": {"$ref": "Placeholder/RoundedRect"}}]},
                {"name": "Image", "rectTransform": FILL,
                 "components": [{"$type": "Image", "$id": 311, "color": WHITE,
                                 "sprite": {"$ref": "Placeholder/RoundedRect"}}]},
                {"name": "Lock", "$id": 320, "active": False,
                 "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (72, 72)),
                 "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.1, 0.1, 0.14),
                                 "sprite": {"$ref": "Placeholder/Circle"}}],
                 "children": [{"name": "Shackle", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (40, 40)),
                               "components": [{"$type": "Image", "raycastTarget": False,
                                               "color": colour(0.85, 0.85, 0.9), "sprite": {"$ref": "Placeholder/Ring"}}]}]},
            ]}


def strip():
    padding = (STRIP_WIDTH - CARD) / 2
    return {"name": "Strip", "rectTransform": rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 90), (0, 300)),
            "children": [
                {"name": "Glow", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (360, 360)),
                 "components": [{"$type": "Image", "$id": 200, "raycastTarget": False, "color": colour(1, 1, 1, 0),
                                 "sprite": {"$ref": "Placeholder/SoftGlow"}}]},
                {"name": "View", "$id": 210, "rectTransform": FILL,
                 "components": [
                     {"$type": "ScrollRect", "$id": 211, "content": {"$local": 220}, "horizontal": True,
                      "vertical": False, "movementType": "Clamped"},
                     {"$type": "Corvane.UI.ScrollGridDragListener", "m_scrollGrid": {"$local": 231}},
                     {"$type": "Corvane.UI.ScrollGridTransformChangeListener", "m_scrollGrid": {"$local": 231}}],
                 "children": [
                     {"name": "Content", "rectTransform": rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)) | {"$id": 220}},
                     {"name": "Grid", "rectTransform": FILL,
                      "components": [
                          {"$type": "Corvane.UI.ScrollGrid", "$id": 231, "m_isHorizontal": True,
                           "m_scrollRect": {"$local": 211}, "m_cellSpacing": {"x": 40, "y": 0},
                           # Along the strip: the first and last cards can reach the middle.
                           "m_paddingLeft": padding, "m_paddingRight": padding,
                           "m_springSnap": True},
                          {"$type": "Vitrel.UI.ModeMenuScrollGrid", "$id": 240, "m_scrollRect": {"$local": 211},
                           "m_scrollGrid": {"$local": 231}, "m_itemPrefab": {"$local": 300},
                           "m_text": {"$local": 251}, "m_glowHighlight": {"$local": 200},
                           "m_backButton": {"$local": 703}, "m_leaderboardsButton": {"$local": 713}}]}]},
            ]}


def preview_row(i):
    ident = 400 + 10 * i
    light = colour(0.92, 0.94, 1)
    gold = colour(1, 0.85, 0.35)
    sets = lambda back, ink: colour_set(back, ink, ink, ink)
    return {"name": "Row%d" % i, "rectTransform": rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -36 * i), (560, 34)),
            "components": [
                {"$type": "Image", "$id": ident, "raycastTarget": False, "color": colour(0.16, 0.18, 0.3)},
                {"$type": "Vitrel.UI.LeaderboardsScrollGridItem", "$id": ident + 1, "m_backing": {"$local": ident},
                 "m_rank": {"$local": ident + 2}, "m_name": {"$local": ident + 3}, "m_score": {"$local": ident + 4},
                 "m_evenColourSet": sets(colour(0.16, 0.18, 0.3), light),
                 "m_oddColourSet": sets(colour(0.12, 0.13, 0.23), light),
                 "m_playerColourSet": sets(colour(0.45, 0.32, 0.1), gold)}],
            "children": [
                text("Rank", ident + 2, rect((0, 0), (0, 1), (0, 0.5), (10, 0), (60, 0)), 20, "MiddleLeft"),
                text("Name", ident + 3, rect((0, 0), (1, 1), (0.5, 0.5), (-10, 0), (-220, 0)), 20, "MiddleLeft"),
                text("Score", ident + 4, rect((1, 0), (1, 1), (1, 0.5), (-10, 0), (160, 0)), 20, "MiddleRight")]}


def preview():
    return {"name": "Preview", "rectTransform": rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 96), (560, 36 * PREVIEW_ROWS)),
            "children": [preview_row(i) for i in range(PREVIEW_ROWS)] + [
                {"name": "Spinner", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (48, 48)) | {"$id": 450},
                 "components": [{"$type": "Image", "raycastTarget": False, "color": WHITE,
                                 "sprite": {"$ref": "Placeholder/Ring"}}]},
                text("Message", 460, rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), 24, "MiddleCenter",
                     binding_id=461, active=False)]}


def template():
    screen = {"$type": "Vitrel.UI.ModeMenuScreen", "m_selectionHandler": {"$local": 240},
              "m_flipInputForRTLLanguage": True, "m_header": {"$local": 101}, "m_scrollGrid": {"$local": 240},
              "m_scoresItems": [{"$local": 400 + 10 * i + 1} for i in range(PREVIEW_ROWS)],
              "m_spinner": {"$local": 450}, "m_leaderboardText": {"$local": 461}}
    return {"$type": "Template", "root": {
        "name": "ModeMenu", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            text("Header", 100, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (700, 60)), 40, "MiddleCenter",
                 binding_id=101),
            strip(),
            text("ModeName", 250, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -90), (700, 48)), 34, "MiddleCenter",
                 colour(1, 0.85, 0.45), binding_id=251),
            preview(),
            button("Back", "BackButton", "HINT_BACK", rect((0, 0), (0, 0), (0, 0), (24, 24), (180, 56)), 700),
            button("LeaderboardsButton", "Leaderboard", "MAIN_MENU_LEADERBOARDS",
                   rect((1, 0), (1, 0), (1, 0), (-24, 24), (260, 56)), 710),
            card_template(),
        ]}}


def card(name, key, icon, board, worlds, endless):
    return {"$type": "Vitrel.UI.Data.ModeMenuItemData", "_uiContext": CONTEXT, "_uiResources": RESOURCES,
            "_label": key, "_icon": icon, "_scoresSection": board, "_requireWorldCompleted": worlds,
            "_requireEndlessMode": endless, "Actions": card_actions(name),
            "ActionsIfLocked": locked_card_actions(name)}


def content():
    return {"$type": "Vitrel.UI.Data.Content.ModeMenuData", "_uiContext": CONTEXT,
            "_header": {"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "MODE_SELECT_MENU_TITLE",
                        "_uiContext": CONTEXT},
            "_defaultSelected": 0,
            "_items": [{"$ref": "UI/" + FOLDER + "Cards/" + c[0]} for c in CARDS],
            "_leftHint": {"$ref": "UI/Items/HintBack"},
            # The detail input sets the board, then this opens the list on it.
            "SubmitActions": [{"$ref": "UI/Actions/ShowLeaderboards"}],
            "BackButtonActions": [{"$ref": "UI/Actions/BackScreen"}],
            "CancelActions": [{"$ref": "UI/Actions/BackScreen"}]}


def view_data():
    return {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
            "_content": {"$ref": "UI/" + FOLDER + "ModeMenuContent"}}


def deep_link_tree():
    """The screens the deep link walks: title, main menu, then this menu,
    the story node; the leaderboards open from either of the two, the
    credits, the how-to-play pages and the options list from the main menu."""
    node = lambda ident, view, subs=(): {"UIID": ident, "UIData": {"$ref": view}, "SubStates": list(subs)}
    boards = lambda: node("Leaderboards", "UI/Screens/Leaderboards/LeaderboardsView")
    play = node("Play", "UI/" + FOLDER + "ModeMenuView", [boards()])
    credits = node("Credits", "UI/Screens/Credits/CreditsView")
    how_to_play = node("HowToPlay", "UI/Screens/HowToPlay/HowToPlayView")
    settings = node("Settings", "UI/Screens/Options/OptionsView",
                    [node("Languages", "UI/Screens/Languages/LanguagesView"),
                     node("PlayerControls", "UI/Screens/Controls/ControlsView")])
    return {"$type": "Vitrel.UI.Data.DeepLinkingHandler",
            "m_root": node("Start", "UI/Screens/Title/StartView",
                           [node("MainMenu", "UI/Screens/MainMenu/MainMenuView",
                                 [play, boards(), credits, how_to_play, settings])]),
            "m_storyNodeID": "Play", "m_storyNodeUIData": {"$ref": "UI/" + FOLDER + "ModeMenuView"}}


def show_action():
    return {"$type": "Vitrel.UI.Actions.ShowDatadScreenAction", "_context": CONTEXT, "_screenUI": "Play",
            "_data": {"$ref": "UI/" + FOLDER + "ModeMenuView"}}


if __name__ == "__main__":
    write(FOLDER + "ModeMenu.json", template())
    write(FOLDER + "ModeMenuContent.json", content())
    write(FOLDER + "ModeMenuView.json", view_data())
    for c in CARDS:
        write(FOLDER + "Cards/" + c[0] + ".json", card(*c))
    write("Actions/ShowModeMenu.json", show_action())
    write("Data/DeepLinkingHandler.json", deep_link_tree())
