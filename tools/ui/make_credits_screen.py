#!/usr/bin/env python3
"""Writes the credits under content/Resources/UI: the credits data (this
game, the libraries and fonts it ships, the player's id line), the credits
screen (a looping list between two blank spans, with logo, picture, title and
name templates), its content and screen data, the action that opens it, and
the two placeholder pictures. Run from anywhere."""
from menu_parts import FILL, WHITE, colour, text
from ui_content import rect, write, write_sprite

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Screens/Credits/"
DATA = "Data/Credits/CreditsData"
WIDTH = 900

# The libraries the game is built on and the fonts it ships, by their own names.
LIBRARIES = ["Box2D", "SDL2", "OpenGL ES over Mesa", "stb_image, stb_image_write, stb_vorbis", "FreeType", "ICU",
             "libcurl", "OpenSSL libcrypto", "LZ4", "pugixml", "nlohmann/json", "cpp-httplib", "GoogleTest",
             "Google Benchmark"]
FONTS = ["DejaVu Sans", "Noto Sans Arabic", "Noto Sans Thai", "Droid Sans Fallback"]


def entry(kind, **fields):
    return {"$type": "Vitrel.CreditsData." + kind, **fields}


def credits_data():
    names = lambda values: [entry("CreditsName", Text=v) for v in values]
    credits = ([entry("CreditsVitrelLogo"),
                entry("CreditsText", Text="CREDITS_TEXT_GAME"),
                entry("CreditsTitle", Text="CREDITS_TITLE_MADE_BY"),
                entry("CreditsName", Text="The Vitrel team"),
                entry("CreditsImage", Image={"$ref": "UI/" + FOLDER + "Pictures/Bricks"}, Size="Large"),
                entry("CreditsTitle", Text="CREDITS_TITLE_LIBRARIES")]
               + names(LIBRARIES)
               + [entry("CreditsTitle", Text="CREDITS_TITLE_FONTS")]
               + names(FONTS)
               + [entry("CreditsImage", Image={"$ref": "UI/" + FOLDER + "Pictures/Ball"}, Size="Small"),
                  entry("CreditsTitle", Text="CREDITS_TITLE_ACCOUNT"),
                  entry("CreditsZephronID"),
                  entry("CreditsText", Text="CREDITS_TEXT_THANKS")])
    return {"$type": "Vitrel.CreditsData", "m_credits": credits}


def grid_object(kind, ident, extra=None):
    return {"$type": kind, "$id": ident, "HorizontalAnchor": "AlignCenter", **(extra or {})}


def line_template(name, ident, height, size, tint):
    """A text line: its item at ident, its rich text at ident + 1."""
    node = text("Text", ident + 1, FILL, size, "MiddleCenter", tint)
    node["components"][0]["m_fontData"]["m_RichText"] = True
    return {"name": name, "active": False, "rectTransform": rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (WIDTH, height)),
            "components": [grid_object("Vitrel.UI.CreditsItemText", ident, {"m_text": {"$local": ident + 1}})],
            "children": [node]}


def image_template(name, ident, size):
    return {"name": name, "active": False, "rectTransform": rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), size),
            "components": [grid_object("Vitrel.UI.CreditsItemImage", ident, {"m_image": {"$local": ident + 1}})],
            "children": [{"name": "Picture", "rectTransform": FILL,
                          "components": [{"$type": "Image", "$id": ident + 1, "raycastTarget": False,
                                          "preserveAspect": True}]}]}


def templates():
    return [
        {"name": "BlankSpan", "active": False,
         "rectTransform": rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (WIDTH, 1080)),
         "components": [grid_object("Corvane.UI.ScrollGridObject", 600)]},
        {"name": "Logo", "active": False, "rectTransform": rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (640, 200)),
         "components": [grid_object("Corvane.UI.ScrollGridObject", 610)],
         "children": [{"name": "Picture", "rectTransform": FILL,
                       "components": [{"$type": "Image", "$id": 611, "raycastTarget": False, "preserveAspect": True},
                                      {"$type": "Vitrel.UI.VitrelLocaliseAssetBundleImage", "m_image": {"$local": 611},
                                       "m_defaultResourcePath": "VitrelTitleLogo"}]}]},
        image_template("LargeImage", 620, (480, 240)),
        image_template("SmallImage", 630, (120, 120)),
        line_template("Title", 640, 84, 40, colour(1, 0.8, 0.35)),
        line_template("Name", 650, 48, 28, WHITE),
    ]


def template():
    screen = {"$type": "Vitrel.UI.CreditsScreen", "m_lumoraCreditsData": {"$ref": "UI/" + DATA},
              "m_scrollGrid": {"$local": 521}, "m_loopingScrollRect": {"$local": 501},
              "m_blankSpan": {"$local": 600}, "m_vitrelLogoPrefab": {"$local": 610},
              "m_largeImagePrefab": {"$local": 620}, "m_smallImagePrefab": {"$local": 630},
              "m_titlePrefab": {"$local": 640}, "m_namePrefab": {"$local": 650}}
    return {"$type": "Template", "root": {
        "name": "Credits", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            {"name": "Background", "rectTransform": FILL,
             "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.05, 0.06, 0.12, 0.97)}]},
            {"name": "View", "$id": 500, "rectTransform": FILL,
             "components": [
                 {"$type": "RectMask2D"},
                 {"$type": "Vitrel.UI.LoopingScrollRect", "$id": 501, "content": {"$local": 510},
                  "horizontal": False, "vertical": True, "movementType": "Unrestricted", "inertia": True,
                  "decelerationRate": 0.135, "m_constantVelocity": 60, "m_controllerMoveForce": 400,
                  "m_controllerMoveMaxVelocity": 900},
                 {"$type": "Corvane.UI.ScrollGridDragListener", "m_scrollGrid": {"$local": 521}},
                 {"$type": "Corvane.UI.ScrollGridTransformChangeListener", "m_scrollGrid": {"$local": 521}}],
             "children": [
                 {"name": "Content", "rectTransform": rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)) | {"$id": 510}},
                 {"name": "Grid", "$id": 520, "rectTransform": FILL,
                  "components": [{"$type": "Corvane.UI.ScrollGrid", "$id": 521, "m_scrollRect": {"$local": 501},
                                  "m_cellSpacing": {"x": 0, "y": 12}}]}]},
        ] + templates()}}


def content():
    # Back leaves for whatever screen is under the credits: the main menu
    # after the story's end, the options list from the menus.
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT,
            "BackButtonActions": [{"$ref": "UI/Actions/BackScreen"}],
            "CancelActions": [{"$ref": "UI/Actions/BackScreen"}]}


def bricks_picture():
    """A wall of bricks in three colours with mortar lines."""
    width, height = 192, 96
    hues = [(230, 90, 70), (250, 190, 80), (90, 170, 230)]
    img = []
    for y in range(height):
        row = []
        course = y // 16
        for x in range(width):
            offset = 16 if course % 2 else 0
            if y % 16 == 0 or (x + offset) % 32 == 0:
                row.append((40, 30, 40, 255))
            else:
                r, g, b = hues[((x + offset) // 32 + course) % 3]
                row.append((r, g, b, 255))
        img.append(row)
    return img


def ball_picture():
    """A lit ball on a clear ground."""
    size = 64
    img = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x - 31.5, y - 31.5
            if dx * dx + dy * dy > 30 * 30:
                row.append((0, 0, 0, 0))
                continue
            light = max(0.0, 1.0 - ((x - 40) ** 2 + (y - 42) ** 2) / 1600.0)
            row.append((int(120 + 135 * light), int(200 + 55 * light), 255, 255))
        img.append(row)
    return img


def write_pictures():
    for name, img in (("Bricks", bricks_picture()), ("Ball", ball_picture())):
        write_sprite(FOLDER + "Pictures/", name, img)


if __name__ == "__main__":
    write(DATA + ".json", credits_data())
    write(FOLDER + "Credits.json", template())
    write(FOLDER + "CreditsContent.json", content())
    write(FOLDER + "CreditsView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                        "_content": {"$ref": "UI/" + FOLDER + "CreditsContent"}})
    write("Actions/ShowCredits.json", {"$type": "Vitrel.UI.Actions.ShowDatadScreenAction", "_context": CONTEXT,
                                       "_screenUI": "Credits", "_data": {"$ref": "UI/" + FOLDER + "CreditsView"}})
    write_pictures()
