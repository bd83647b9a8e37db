#!/usr/bin/env python3
"""Writes the title road's content under content/Resources/UI: the start
action with the animated menu background (placeholder logo meshes: a
shield of bricks, a field of dust quads, the logo's animator controller
and materials, its own camera with the post-processing switch), the title,
tap-to-skip and unpause-countdown screens with their clips and contents,
and the UI data root that names them. The title's game logo is a sprite of
the logo bundle; this script draws it into content/Bundles/logos.lumora
(repack the bundles afterwards). Run from anywhere."""
import json
import os
import random
import sys

from make_hud_actions import ui_data_fields
from ui_content import rect, write

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..")
# The splash's letter set (the logo script's, with the splash's additions).
sys.path.insert(0, os.path.join(HERE, "..", "logos"))
sys.path.insert(0, os.path.join(HERE, "..", "splash"))
import make_placeholder_logos as logos  # noqa: E402
import make_splash_cards  # noqa: E402,F401
import make_game_flow  # noqa: E402
CONTEXT = {"$ref": "UI/ActionsContext"}
FILL = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}

def canvas_components(screen):
    return [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}] + screen


def label(name, key, r, size=14, colour=None, extra=None):
    return {
        "name": name,
        "rectTransform": r,
        "components": [
            {"$type": "Corvane.UI.SmartText", "raycastTarget": False,
             "color": colour or WHITE,
             "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": "MiddleCenter"},
             "m_text": ""},
            {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "m_key": key},
        ] + (extra or []),
    }


# The background: a shield of bricks and a dust field.

def bricks_mesh(brick=(0.9, 0.36), gap=0.08, rows=(3, 4, 5, 4, 3)):
    """A shield of bricks in offset rows, centred on the origin."""
    vertices, uv, triangles = [], [], []
    w, h = brick
    total_h = len(rows) * h + (len(rows) - 1) * gap
    widest = max(rows) * w + (max(rows) - 1) * gap
    for r, count in enumerate(rows):
        row_w = count * w + (count - 1) * gap
        y = total_h / 2 - (r + 1) * h - r * gap
        for c in range(count):
            x = -row_w / 2 + c * (w + gap)
            n = len(vertices)
            for vx, vy in ((x, y), (x + w, y), (x + w, y + h), (x, y + h)):
                vertices.append({"x": round(vx, 4), "y": round(vy, 4), "z": 0})
                uv.append({"x": round(vx / widest + 0.5, 4), "y": round(vy / total_h + 0.5, 4)})
            triangles += [n, n + 1, n + 2, n, n + 2, n + 3]
    return {"$type": "Mesh", "vertices": vertices, "uv": uv, "triangles": triangles}


def dust_mesh(count=90, seed=7):
    rng = random.Random(seed)
    vertices, uv, triangles = [], [], []
    for _ in range(count):
        x, y = rng.uniform(-9, 9), rng.uniform(-5, 5)
        s = rng.choice((0.04, 0.06, 0.09))
        n = len(vertices)
        for vx, vy in ((x - s, y - s), (x + s, y - s), (x + s, y + s), (x - s, y + s)):
            vertices.append({"x": round(vx, 4), "y": round(vy, 4), "z": 0})
            uv.append({"x": round((vx + 9) / 18, 4), "y": round((vy + 5) / 10, 4)})
        triangles += [n, n + 1, n + 2, n, n + 2, n + 3]
    return {"$type": "Mesh", "vertices": vertices, "uv": uv, "triangles": triangles}


def material(shader, colour, floats):
    return {"$type": "Material", "shader": shader,
            "colors": {"keys": ["_Color"], "values": [colour]},
            "floats": {"keys": list(floats), "values": [0.0] * len(floats)}}


def clip(length, curves, events=None, loop=False):
    value = {"$type": "AnimationClip", "length": length, "curves": curves}
    if loop:
        value["loop"] = True
    if events:
        value["events"] = events
    return value


def curve(path, kind, prop, keys):
    return {"path": path, "type": kind, "propertyName": prop,
            "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"} for t, v in keys]}}


def logo_clips():
    # The logo rises in and settles; the background variants bring the dust
    # in; the loop breathes; away sends both out.
    return {
        "LogoStart": clip(1.0, [curve("LogoMesh", "Transform", "localPosition.y", [(0, -7.0), (0.8, 2.45), (1.0, 2.3)])]),
        "LogoStartForBG": clip(1.0, [curve("AmbientParticles", "Transform", "localScale.x", [(0, 0.6), (1.0, 1.0)]),
                                     curve("AmbientParticles", "Transform", "localScale.y", [(0, 0.6), (1.0, 1.0)])]),
        "LogoLoop": clip(4.0, [curve("LogoMesh", "Transform", "localScale.x", [(0, 1.0), (2.0, 1.03), (4.0, 1.0)]),
                               curve("LogoMesh", "Transform", "localScale.y", [(0, 1.0), (2.0, 1.03), (4.0, 1.0)])],
                         loop=True),
        "LogoAway": clip(0.6, [curve("LogoMesh", "Transform", "localPosition.y", [(0, 2.3), (0.6, 8.0)])]),
        "LogoAwayForBG": clip(0.6, [curve("AmbientParticles", "Transform", "localScale.x", [(0, 1.0), (0.6, 1.6)]),
                                    curve("AmbientParticles", "Transform", "localScale.y", [(0, 1.0), (0.6, 1.6)])]),
    }


def logo_controller():
    def state(name, motion):
        return {"name": name, "motion": {"$ref": "UI/Background/" + motion}}
    # Layer 1 holds the start and away states the logo waits on.
    return {"$type": "AnimatorController", "layers": [
        {"name": "MenuLoop", "defaultState": "Loop", "states": [state("Loop", "LogoLoop")]},
        {"name": "Logo", "defaultWeight": 1, "defaultState": "Idle",
         "states": [{"name": "Idle"}, state("Start.Start", "LogoStart"), state("Away.Away", "LogoAway")]},
        {"name": "Background", "defaultWeight": 1, "defaultState": "Idle",
         "states": [{"name": "Idle"}, state("StartForBG.StartForBG", "LogoStartForBG"),
                    state("AwayForBG.AwayForBG", "LogoAwayForBG")]},
    ]}


def animated_back():
    return {"$type": "Template", "root": {
        "name": "AnimatedBack",
        "components": [{"$type": "Vitrel.UI.AnimatedBack", "_vitrelLogo": {"$local": 10}}],
        "children": [{
            "name": "VitrelLogo",
            "components": [
                {"$type": "Animator", "$id": 11, "controller": {"$ref": "UI/Background/LogoAnimator"}},
                {"$type": "Vitrel.UI.VitrelLogo", "$id": 10, "_animator": {"$local": 11},
                 "_splashVitrelLogoRenderer": {"$local": 21}, "_ambientParticlesRenderer": {"$local": 31}},
            ],
            "children": [
                {"name": "Camera", "transform": {"localPosition": {"x": 0, "y": 0, "z": -10}},
                 "components": [
                     {"$type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": -10,
                      "clearFlags": "SolidColor", "backgroundColor": {"r": 0.03, "g": 0.04, "b": 0.11, "a": 1}},
                     {"$type": "PostProcessLayer"}]},
                {"name": "AmbientParticles",
                 "components": [{"$type": "MeshFilter", "sharedMesh": {"$ref": "UI/Background/DustMesh"}},
                                {"$type": "MeshRenderer", "$id": 31,
                                 "sharedMaterial": {"$ref": "UI/Background/DustMaterial"}}]},
                {"name": "LogoMesh", "transform": {"localPosition": {"x": 0, "y": -7.0, "z": 0}},
                 "components": [{"$type": "MeshFilter", "sharedMesh": {"$ref": "UI/Background/LogoMesh"}},
                                {"$type": "MeshRenderer", "$id": 21,
                                 "sharedMaterial": {"$ref": "UI/Background/LogoMaterial"}}]},
            ],
        }],
    }}


# The title: the game logo (a bundle sprite) drops in, the prompt fades in.

def title_template():
    return {"$type": "Template", "root": {
        "name": "Start",
        "rectTransform": FILL,
        "components": canvas_components([
            {"$type": "Animation", "$id": 2, "clip": {"$ref": "UI/Screens/Title/TitleIn"}},
            {"$type": "Vitrel.UI.StartScreen", "m_logo": {"$local": 3}, "m_startAnimation": {"$local": 2}},
        ]),
        "children": [
            {"name": "Logo", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 420), (640, 180)),
             "components": [
                 {"$type": "Image", "$id": 4, "raycastTarget": False, "preserveAspect": True},
                 {"$type": "Vitrel.UI.VitrelLocaliseAssetBundleImage", "$id": 3, "m_image": {"$local": 4},
                  "m_defaultResourcePath": "VitrelTitleLogo"}]},
            label("PressStart", "PRESS_START", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (0, 110), (900, 80)), 48,
                  extra=[{"$type": "CanvasGroup", "alpha": 0}]),
        ],
    }}


def title_clip():
    # Posed on its first frame the logo waits above the screen and the
    # prompt is hidden.
    return clip(1.2, [
        curve("Logo", "RectTransform", "m_AnchoredPosition.y", [(0, 420), (0.7, -40), (0.85, -10), (1.0, -20)]),
        curve("PressStart", "CanvasGroup", "m_Alpha", [(0, 0), (0.8, 0), (1.2, 1)]),
    ])


def start_content():
    return {"$type": "Vitrel.UI.Data.Content.StartScreenData", "_uiContext": CONTEXT,
            "SubmitActions": [{"$ref": "UI/Actions/ShowMainMenu"}]}


def tap_to_skip_template():
    return {"$type": "Template", "root": {
        "name": "TapToSkip",
        "rectTransform": FILL,
        "components": canvas_components([{"$type": "Vitrel.UI.TapToSkipScreen", "m_canvasGroup": {"$local": 2}}]),
        "children": [label("SkipHint", "TAP_TO_SKIP", rect((1, 0), (1, 0), (1, 0.5), (-40, 60), (600, 70)), 40,
                           extra=[{"$type": "CanvasGroup", "$id": 2, "alpha": 0}])],
    }}


def countdown_template():
    digits = []
    for i, n in enumerate(("3", "2", "1")):
        digits.append({"name": "Count" + n, "active": i == 0,
                       "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (300, 220)),
                       "components": [{"$type": "Corvane.UI.SmartText", "raycastTarget": False, "color": WHITE,
                                       "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": 160,
                                                      "m_Alignment": "MiddleCenter"},
                                       "m_text": n}]})
    return {"$type": "Template", "root": {
        "name": "UnpauseCountdown",
        "rectTransform": FILL,
        "components": canvas_components([
            # Play is paused while it counts: the countdown runs on real time.
            {"$type": "Animator", "controller": {"$ref": "UI/Screens/Countdown/UnpauseCountdownAnimator"},
             "updateMode": "UnscaledTime"},
            {"$type": "Vitrel.UI.UnpauseCountdownScreen"},
        ]),
        "children": digits,
    }}


def countdown_clip():
    # One digit a second; the last event ends the countdown.
    def shown(name, start):
        keys = [(0, 1.0 if start == 0 else 0.0)]
        if start > 0:
            keys.append((start, 1.0))
        keys.append((start + 1.0, 0.0))
        return {"path": name, "type": "GameObject", "propertyName": "m_IsActive",
                "curve": {"keys": [{"time": t, "value": v, "interpolation": "Constant"} for t, v in keys]}}
    return {"$type": "AnimationClip", "length": 3.0,
            "curves": [shown("Count3", 0), shown("Count2", 1.0), shown("Count1", 2.0)],
            "events": [{"time": 3.0, "functionName": "OnAnimationDone"}]}


def countdown_content():
    return {"$type": "Vitrel.UI.Data.Content.UnpauseCountdownContentData", "_uiContext": CONTEXT,
            # Back to play under the countdown, and play resumes.
            "m_buttonActionSets": [{"Name": "AnimEnd", "Actions": [{"$ref": "UI/Actions/CleanUIStackToGameplayMain"},
                                                                   {"$ref": "UI/Actions/UnPause"}]}]}


def start_action():
    return {"$type": "Vitrel.UI.Actions.StartGameAction", "_context": CONTEXT,
            "_startUIData": {"$ref": "UI/Screens/Title/StartView"},
            "_animatedBack": {"$ref": "UI/Background/AnimatedBack"}}


def ui_data():
    screens = [("Start", "Title/Start"), ("MainMenu", "MainMenu/MainMenu"), ("TapToSkip", "TapToSkip/TapToSkip"),
               ("UnpauseCountdown", "Countdown/UnpauseCountdown"), ("Play", "ModeMenu/ModeMenu"),
               ("Leaderboards", "Leaderboards/Leaderboards"), ("Results", "Results/Results"),
               ("Credits", "Credits/Credits"), ("HowToPlay", "HowToPlay/HowToPlay"),
               ("Settings", "Options/Options"), ("Languages", "Languages/Languages"),
               ("PlayerControls", "Controls/Controls"),
               ("SelectInput", "CoopInput/SelectInput")] + make_game_flow.SCREENS
    return {"$type": "Vitrel.UI.Data.UIData",
            "_startAction": {"$ref": "UI/Actions/StartGame"},
            **ui_data_fields(),
            "_uiPrefabs": {"keys": [k for k, _ in screens],
                           "values": [{"$ref": "UI/Screens/" + v} for _, v in screens]},
            "m_deepLinkingHandler": {"$ref": "UI/Data/DeepLinkingHandler"}}


# The game logo sprite: the word in block letters with a rim, as a PNG.

def logo_image(word="VITREL", scale=4):
    cols = len(word) * 6 - 1
    width, height = (cols + 4) * scale, (7 + 4) * scale
    img = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for i, ch in enumerate(word):
        for row, bits in enumerate(logos.LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                shade = 255 - row * 14
                for dy in range(-1, scale + 1):
                    for dx in range(-1, scale + 1):
                        x = (2 + i * 6 + col) * scale + dx
                        y = (2 + row) * scale + dy
                        if 0 <= dx < scale and 0 <= dy < scale:
                            img[y][x] = (255, shade, 90, 255)
                        elif img[y][x][3] == 0:
                            img[y][x] = (120, 40, 20, 255)
    return img


def write_logo_sprite():
    folder = os.path.join(REPO, "content", "Bundles", "logos.lumora")
    img = logo_image()
    logos.write_png(os.path.join(folder, "vitrel_title_logo.png"), img)
    width, height = len(img[0]), len(img)
    sheet = {"$type": "SpriteSheet", "texture": {"$ref": "vitrel_title_logo"}, "pixelsPerUnit": 100,
             "sprites": [{"name": "VitrelTitleLogo", "rect": {"x": 0, "y": 0, "width": width, "height": height}}]}
    with open(os.path.join(folder, "VitrelTitleLogo.json"), "w", encoding="utf-8") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    write("Background/LogoMesh.json", bricks_mesh())
    write("Background/DustMesh.json", dust_mesh())
    write("Background/LogoMaterial.json",
          material("Vitrel/UnlitColor", {"r": 1, "g": 0.72, "b": 0.3, "a": 1}, ["msl_Brick_1_GasOffset"]))
    write("Background/DustMaterial.json",
          material("Vitrel/UnlitColor", {"r": 0.55, "g": 0.65, "b": 1, "a": 1},
                   ["SpaceDust_1_offset_u", "SpaceDust_1_offset_v"]))
    for name, value in logo_clips().items():
        write("Background/" + name + ".json", value)
    write("Background/LogoAnimator.json", logo_controller())
    write("Background/AnimatedBack.json", animated_back())
    write("Screens/Title/Start.json", title_template())
    write("Screens/Title/TitleIn.json", title_clip())
    write("Screens/Title/StartContent.json", start_content())
    write("Screens/TapToSkip/TapToSkip.json", tap_to_skip_template())
    # Its content, with the intro's lists, comes from make_game_flow.py.
    write("Screens/Countdown/UnpauseCountdown.json", countdown_template())
    write("Screens/Countdown/UnpauseCountdownClip.json", countdown_clip())
    write("Screens/Countdown/UnpauseCountdownAnimator.json",
          {"$type": "AnimatorController", "layers": [{"name": "Countdown", "states": [
              {"name": "Countdown", "motion": {"$ref": "UI/Screens/Countdown/UnpauseCountdownClip"}}]}]})
    write("Screens/Countdown/UnpauseCountdownContent.json", countdown_content())
    # Its own asset: the deep-link tree names the very same screen data.
    write("Screens/Title/StartView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                           "_content": {"$ref": "UI/Screens/Title/StartContent"}})
    write("Actions/StartGame.json", start_action())
    write("Data/UIData.json", ui_data())
    write_logo_sprite()
