#!/usr/bin/env python3
"""Writes the how-to-play screen under content/Resources/UI/Screens/HowToPlay:
the header, a horizontal carousel of pages (title over picture) with the
middle page's description under it, the back button, the pages with their
touch and controller pictures and descriptions, the content, the screen data
and the action that opens it, and the placeholder pictures. Run from
anywhere."""
from menu_parts import FILL, button, colour, text
from ui_content import rect, write, write_sprite

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Screens/HowToPlay/"
PAGE_W, PAGE_H = 420, 330
STRIP_WIDTH = 1280

# (picture name, title, touch description, controller description or None).
# The last page has no controller text: a controller player reads the touch one.
PAGES = [
    ("Move", "HOWTOPLAY_MOVE_TITLE", "HOWTOPLAY_MOVE_TOUCH", "HOWTOPLAY_MOVE_CONTROLLER"),
    ("Gust", "HOWTOPLAY_GUST_TITLE", "HOWTOPLAY_GUST_TOUCH", "HOWTOPLAY_GUST_CONTROLLER"),
    ("Vortex", "HOWTOPLAY_VORTEX_TITLE", "HOWTOPLAY_VORTEX_TOUCH", "HOWTOPLAY_VORTEX_CONTROLLER"),
    ("Shield", "HOWTOPLAY_SHIELD_TITLE", "HOWTOPLAY_SHIELD_TOUCH", "HOWTOPLAY_SHIELD_CONTROLLER"),
    ("Storm", "HOWTOPLAY_STORM_TITLE", "HOWTOPLAY_STORM_TOUCH", "HOWTOPLAY_STORM_CONTROLLER"),
    ("Goal", "HOWTOPLAY_GOAL_TITLE", "HOWTOPLAY_GOAL_TEXT", None),
]


def sprite(name):
    return {"$ref": "UI/" + FOLDER + "Pictures/" + name}


def item(name, title, touch, controller):
    record = {"Title": title, "Image": sprite(name + "Touch"), "Content": touch}
    if controller:
        record["ImageController"] = sprite(name + "Controller")
        record["ContentController"] = controller
    return record


def page_template():
    return {"name": "PageTemplate", "active": False,
            "rectTransform": rect((0, 1), (0, 1), (0.5, 0.5), (0, 0), (PAGE_W, PAGE_H)),
            "components": [{"$type": "Image", "raycastTarget": True, "color": colour(0.14, 0.16, 0.28)},
                           {"$type": "Vitrel.UI.HowToPlayScrollItem", "$id": 300, "HorizontalAnchor": "AlignCenter",
                            "m_image": {"$local": 311}, "m_text": {"$local": 321}}],
            "children": [
                {"name": "Picture", "rectTransform": rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 16), (PAGE_W - 40, 240)),
                 "components": [{"$type": "Image", "$id": 311, "raycastTarget": False, "preserveAspect": True}]},
                text("Title", 320, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -10), (PAGE_W - 20, 56)), 30, "MiddleCenter",
                     colour(1, 0.85, 0.45), binding_id=321),
            ]}


def strip():
    padding = (STRIP_WIDTH - PAGE_W) / 2
    return {"name": "Strip", "rectTransform": rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 60), (0, PAGE_H + 20)),
            "children": [
                {"name": "View", "rectTransform": FILL,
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
                           # The first and last pages can reach the middle.
                           "m_paddingLeft": padding, "m_paddingRight": padding, "m_springSnap": True},
                          {"$type": "Vitrel.UI.HowToPlayScrollGrid", "$id": 240, "m_scrollRect": {"$local": 211},
                           "m_scrollGrid": {"$local": 231}, "m_prefab": {"$local": 300},
                           "m_text": {"$local": 251}}]}]},
            ]}


def template():
    screen = {"$type": "Vitrel.UI.HowToPlayScreen", "m_selectionHandler": {"$local": 240},
              "m_flipInputForRTLLanguage": True, "m_scrollGrid": {"$local": 240},
              "m_howToPlayItems": [item(*p) for p in PAGES]}
    return {"$type": "Template", "root": {
        "name": "HowToPlay", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            {"name": "Background", "rectTransform": FILL,
             "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.06, 0.07, 0.14, 0.97)}]},
            text("Header", 100, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (700, 60)), 40, "MiddleCenter",
                 key="HOWTOPLAY_TITLE"),
            strip(),
            text("Description", 250, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -190), (1000, 80)), 28,
                 "MiddleCenter", binding_id=251),
            button("Back", "BackButton", "HINT_BACK", rect((0, 0), (0, 0), (0, 0), (24, 24), (180, 56)), 700),
            page_template(),
        ]}}


def content():
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT,
            "BackButtonActions": [{"$ref": "UI/Actions/BackScreen"}],
            "CancelActions": [{"$ref": "UI/Actions/BackScreen"}]}


# Placeholder pictures: a bat under a ball, with the page's gesture drawn as
# a finger dot and trail for touch, or a pad outline with the page's button
# lit for a controller.
HUES = {"Move": (90, 200, 250), "Gust": (120, 230, 160), "Vortex": (200, 140, 250), "Shield": (250, 200, 90),
        "Storm": (250, 120, 110), "Goal": (240, 240, 240)}


def picture(name, controller):
    width, height = 160, 96
    hue = HUES[name]
    img = [[(24, 28, 48, 255)] * width for _ in range(height)]

    def disc(cx, cy, r, c):
        for y in range(max(0, cy - r), min(height, cy + r + 1)):
            for x in range(max(0, cx - r), min(width, cx + r + 1)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    img[y][x] = c

    for x in range(50, 110):  # the bat
        for y in range(10, 16):
            img[y][x] = (220, 220, 235, 255)
    disc(80, 40, 6, hue + (255,))  # the ball
    if controller:
        for x in range(20, 140):  # the pad's outline
            img[58][x] = img[88][x] = (150, 150, 170, 255)
        for y in range(58, 89):
            img[y][20] = img[y][139] = (150, 150, 170, 255)
        disc(50, 73, 8, (110, 110, 130, 255))  # the stick
        disc(112, 73, 7, hue + (255,))  # the page's button, lit
    else:
        for i in range(0, 40, 4):  # the finger's trail
            disc(60 + i, 72, 2, tuple(int(v * 0.6) for v in hue) + (255,))
        disc(104, 72, 9, hue + (255,))  # the finger
    return img


def write_pictures():
    for name, _, _, controller in PAGES:
        variants = [("Touch", False)] + ([("Controller", True)] if controller else [])
        for suffix, pad in variants:
            write_sprite(FOLDER + "Pictures/", name + suffix, picture(name, pad))


if __name__ == "__main__":
    write(FOLDER + "HowToPlay.json", template())
    write(FOLDER + "HowToPlayContent.json", content())
    write(FOLDER + "HowToPlayView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                          "_content": {"$ref": "UI/" + FOLDER + "HowToPlayContent"}})
    write("Actions/ShowHowToPlay.json", {"$type": "Vitrel.UI.Actions.ShowDatadScreenAction", "_context": CONTEXT,
                                         "_screenUI": "HowToPlay", "_data": {"$ref": "UI/" + FOLDER + "HowToPlayView"}})
    write_pictures()
