#!/usr/bin/env python3
"""Writes the placeholder world scene content under content/Resources/World/:
- WorldMono.json: the world template (gameplay camera, ball retrieval point,
  the play HUD of world_hud.py, transition values, level and broken-wall backgrounds by wall
  type, ambient particles, bonus colours).
- LevelMono.json: the level template, a root with its "GameEntities" child.
- Backgrounds/<Wall>.json and Backgrounds/<Wall>_Broken.json: the wall
  backgrounds whole and broken, sized to the walls' 180 x 100 playfield
  (Node_Wall_001's is authored upright: the transition turns it).
- Animation/Background/: the backgrounds' "Ignite" and "IgniteCoop", and
  the broken walls' "Shatter".
- HUD/: the level label's clips.
- Animation/WorldCamera/: the world cameras' flights, one state per level
  ("0" to "8"), "Endless", "Animation_Endless" and "Outro".
- Visuals/<World>.json: one world visual per world file of
  Gameplay/Worlds (its cameras, playfield, decor, colours and colour set).
Run from anywhere; it rewrites these files in place."""
import json
import math
import os

import world_hud

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")
WORLD = "World"
WALLS = ["Node_Wall_001", "Node_Wall_002", "Node_Wall_003", "Node_Wall_004", "Node_Wall_005", "Node_Wall_006"]
WALL_SIZE = (180, 100)
LAYER_BG = 13  # GameplayBg
WALL_MATERIALS = "Gameplay/Visuals/Materials"
LEVEL_STATES = [str(i) for i in range(9)]
# The world visuals sit far off the playfield, so the gameplay camera never
# sees them; the world camera flies from station to station along x.
STATION_X = 1000
STATION_STEP = 60
# How far in front of the stations' camera plane the flights' planets sit:
# near enough that, half a station step to the side, they are out of even a
# 21:9 view.
PLANET_DISTANCE = 25


def ref(path):
    return {"$ref": path}


def v3(x, y, z=0):
    return {"x": x, "y": y, "z": z}


def colour(rgb, a=1.0):
    return {"r": rgb[0], "g": rgb[1], "b": rgb[2], "a": a}


def dictionary(pairs):
    return {"keys": [k for k, _ in pairs], "values": [v for _, v in pairs]}


def sprite(name, rid, shape, material, size, position=(0, 0, 0), order=0, tint=None):
    renderer = {"$type": "SpriteRenderer", "sprite": ref("Placeholder/" + shape), "drawMode": "Sliced",
                "size": {"x": size[0], "y": size[1]}}
    if order:
        renderer["sortingOrder"] = order
    if rid is not None:
        renderer["$id"] = rid
    if material:
        renderer["sharedMaterial"] = ref(material)
    if tint:
        renderer["color"] = tint
    return {"name": name, "transform": {"localPosition": v3(*position)}, "components": [renderer]}


def with_layer(obj, layer):
    obj["layer"] = layer
    for child in obj.get("children", []):
        with_layer(child, layer)
    return obj


def background(wall):
    """A wall background: the glass behind the playfield, and a border line
    and a spark strip along the playfield's top edge, coloured by its
    setter."""
    w, h = WALL_SIZE if wall != "Node_Wall_001" else (WALL_SIZE[1], WALL_SIZE[0])
    white0 = colour((1, 1, 1), 0)
    # Upright, the playfield's top edge is the art's left edge (the
    # transition turns it -90 degrees).
    if wall == "Node_Wall_001":
        border_pos, border_size = (-w / 2 - 1, 0, -1.9), (2, h + 4)
        spark_pos, spark_size = (-w / 2 + 3, 0, -1.8), (6, h)
    else:
        border_pos, border_size = (0, h / 2 + 1, -1.9), (w + 4, 2)
        spark_pos, spark_size = (0, h / 2 - 3, -1.8), (w, 6)
    root = {
        "name": "Background_" + wall,
        "components": [
            {"$type": "Vitrel.Gameplay.WallMatSetter", "m_fadeInDuration": 1.0, "m_useWorldVisualWallColour": True,
             "m_meshRenderer": {"$local": 11}, "m_borderRenderer": {"$local": 21}, "m_sparkRenderers": [{"$local": 31}],
             "m_wallColour": white0, "m_wallRimColour": white0, "m_borderColour": white0},
            {"$type": "Animator", "controller": ref(f"{WORLD}/Animation/Background/BackgroundAnimator")}],
        "children": [
            sprite("Glass", 11, "Solid", f"{WALL_MATERIALS}/Wall", (w, h), (0, 0, -2)),
            sprite("Border", 21, "Solid", f"{WALL_MATERIALS}/WallBorder", border_size, border_pos, order=1),
            sprite("Sparks", 31, "SoftGlow", f"{WALL_MATERIALS}/WallSparks", spark_size, spark_pos, order=2)]}
    return {"$type": "Template", "root": with_layer(root, LAYER_BG)}


def broken_background(wall):
    """The broken wall: the glass in four tilted shards that fly apart and
    are gone before the next level's flight ends (the world keeps the
    broken wall until the next level is won, so it must leave the view by
    itself). It is authored as the playfield lies: where the whole wall
    of Node_Wall_001 is turned -90 degrees by the transition, the broken
    one inherits that turn and is turned back +90 by the world."""
    w, h = WALL_SIZE
    shards, refs = [], []
    for i, (fx, fy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        start = (fx * w / 4, fy * h / 4, -2)
        shard = sprite(f"Shard{i}", 40 + i, "Solid", f"{WALL_MATERIALS}/Wall", (w / 2 * 0.92, h / 2 * 0.92),
                       start, order=1)
        angle = math.radians(SHARD_TILT[i])
        shard["transform"]["localRotation"] = {"x": 0, "y": 0, "z": math.sin(angle / 2), "w": math.cos(angle / 2)}
        shards.append(shard)
        refs.append({"$local": 40 + i})
    white0 = colour((1, 1, 1), 0)
    root = {"name": "BrokenBackground_" + wall,
            "components": [{"$type": "Vitrel.Gameplay.WallVitreledMatSetter", "m_meshRenderers": refs,
                            "m_wallColour": white0, "m_wallRimColour": white0},
                           {"$type": "Animator", "controller": ref(f"{WORLD}/Animation/Background/BrokenAnimator")}],
            "children": shards}
    return {"$type": "Template", "root": with_layer(root, LAYER_BG)}


SHATTER_SECONDS = 1.2
SHARD_TILT = [3 * (i - 1.5) for i in range(4)]  # degrees


def shatter_curves(path, start, direction, tilt, spin):
    """A shard's flight out of the playfield: outward along its corner,
    turning and shrinking to nothing, then switched off."""
    def keys(a, b):
        return {"keys": [{"time": 0, "value": a, "interpolation": "Linear"},
                         {"time": SHATTER_SECONDS, "value": b, "interpolation": "Linear"}]}
    end = (start[0] + direction[0] * WALL_SIZE[0], start[1] + direction[1] * WALL_SIZE[1], start[2])
    curves = [{"path": path, "type": "Transform", "propertyName": "localPosition." + axis,
               "curve": keys(start[k], end[k])} for k, axis in enumerate("xyz")]
    curves += [{"path": path, "type": "Transform", "propertyName": "localScale." + axis, "curve": keys(1, 0)}
               for axis in "xy"]
    curves.append({"path": path, "type": "Transform", "propertyName": "localEulerAngles.z",
                   "curve": keys(tilt, tilt + spin)})
    curves.append({"path": path, "type": "GameObject", "propertyName": "m_IsActive",
                   "curve": {"keys": [{"time": 0, "value": 1, "interpolation": "Constant"},
                                      {"time": SHATTER_SECONDS, "value": 0, "interpolation": "Constant"}]}})
    return curves


def broken_animation():
    """The broken wall's shatter, played once from its first frame."""
    base = f"{WORLD}/Animation/Background"
    curves = []
    for i, (fx, fy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        start = (fx * WALL_SIZE[0] / 4, fy * WALL_SIZE[1] / 4, -2)
        curves += shatter_curves(f"Shard{i}", start, (fx, fy), SHARD_TILT[i], -40 * fx)
    return {f"{base}/Shatter": {"$type": "AnimationClip", "length": SHATTER_SECONDS, "curves": curves},
            f"{base}/BrokenAnimator": {"$type": "AnimatorController", "layers": [{
                "name": "Base", "defaultState": "Shatter",
                "states": [{"name": "Shatter", "motion": ref(f"{base}/Shatter")}]}]}}


def world_mono():
    return {"$type": "Template", "root": {
        "name": "WorldMono",
        "components": [{
            "$type": "Vitrel.Gameplay.WorldMono",
            "GameplayCamera": {"$local": 2}, "BallRetrievalPoint": {"$local": 4},
            "HUDMain": {"$local": world_hud.HUD},
            "TransitionWorldCameraFov": 40, "TransitionGameplayCameraFov": 30,
            "TransitionOutEaseMode": 7,  # InOutQuad (eases are read by number)
            "TransitionOutDuration": 0.8, "TransitionBackDuration": 0.5,
            "m_gameplayAreaPadding": 0.08,
            "_levelBackgroundPrefabs": dictionary([(w, ref(f"{WORLD}/Backgrounds/{w}")) for w in WALLS]),
            "_vitreledBackgroundsPrefabs": dictionary([(w, ref(f"{WORLD}/Backgrounds/{w}_Broken")) for w in WALLS]),
            "_audioProvider": ref("Audio/AudioControllerProvider"),
            "_ambientParticlesPrefab": ref("Gameplay/Templates/Effects/Node_Ambient_Particles_001"),
            "m_bonusWallColour": colour((1.0, 0.8, 0.3)), "m_bonusWallRimColour": colour((1.0, 0.95, 0.7)),
            "m_bonusBorderColour": colour((1.0, 0.6, 0.2)), "m_bonusMasterColourSet": "Bonus"}],
        "children": [
            # Drawn over the world camera's picture, clearing depth only.
            {"name": "GameplayCamera", "transform": {"localPosition": v3(0, 0, 200),
                                                     "localRotation": {"x": 0, "y": 1, "z": 0, "w": 0}},
             "components": [{"$type": "Camera", "$id": 2, "orthographic": False, "fieldOfView": 20,
                             "nearClipPlane": 1, "farClipPlane": 2000, "depth": 0, "clearFlags": "Depth"}]},
            {"name": "BallRetrievalPoint", "transform": {"$id": 4, "localPosition": v3(0, -60, 0)}},
            # The play HUD (world_hud.py).
            world_hud.hud()]}}


def level_mono():
    return {"$type": "Template", "root": {
        "name": "LevelMono",
        "components": [{"$type": "Vitrel.Gameplay.LevelMono", "GameEntities": {"$local": 2}}],
        "children": [{"name": "GameEntities", "transform": {"$id": 2}}]}}


def station(k):
    """Where the world camera looks at level k from; -1 is the approach."""
    return (STATION_X + k * STATION_STEP, 8 * math.sin(k * 1.3), -80 if k >= 0 else -260)


def camera_clip(start, end, length):
    keys = lambda a, b: {"keys": [{"time": 0, "value": a, "interpolation": "Linear"},
                                  {"time": length, "value": b, "interpolation": "Linear"}]}
    return {"$type": "AnimationClip", "length": length, "curves": [
        {"path": "", "type": "Transform", "propertyName": "localPosition." + axis, "curve": keys(start[i], end[i])}
        for i, axis in enumerate("xyz")]}


def background_animation():
    """The wall's ignition when a bat has flown in: its spark strip flares
    up from nothing (slower in co-op, where each bat ignites it)."""
    base = f"{WORLD}/Animation/Background"

    def flare(length):
        keys = {"keys": [{"time": t * length, "value": v, "interpolation": "Linear"}
                         for t, v in ((0, 0), (0.6, 1.15), (1, 1))]}
        return {"$type": "AnimationClip", "length": length, "curves": [
            {"path": "Sparks", "type": "Transform", "propertyName": "localScale." + a, "curve": keys} for a in "xy"]}

    files = {f"{base}/Ignite": flare(0.6), f"{base}/IgniteCoop": flare(0.9)}
    files[f"{base}/BackgroundAnimator"] = {"$type": "AnimatorController", "layers": [{
        "name": "Base", "defaultState": "Idle",
        "states": [{"name": "Idle"}] + [{"name": s, "motion": ref(f"{base}/{s}")} for s in ("Ignite", "IgniteCoop")]}]}
    return files


def camera_animation():
    base = f"{WORLD}/Animation/WorldCamera"
    files = {}
    for k, name in enumerate(LEVEL_STATES):
        files[f"{base}/{name}"] = camera_clip(station(k - 1), station(k), 1.5)
    last = station(len(LEVEL_STATES) - 1)
    files[f"{base}/Endless"] = camera_clip(station(-1), station(0), 1.5)
    drift = station(0)
    files[f"{base}/Animation_Endless"] = camera_clip(drift, (drift[0] + 20, drift[1], drift[2]), 6.0)
    files[f"{base}/Outro"] = camera_clip(last, (last[0], last[1] + 120, last[2] - 200), 2.0)
    states = LEVEL_STATES + ["Endless", "Animation_Endless", "Outro"]
    files[f"{base}/WorldCameraAnimator"] = {"$type": "AnimatorController", "layers": [{
        "name": "Base", "defaultState": "Idle",
        "states": [{"name": "Idle"}] + [{"name": s, "motion": ref(f"{base}/{s}")} for s in states]}]}
    return files


# (world file, wall, rim, border, backdrop, colour set)
WORLD_LOOKS = [
    ("World00", (0.2, 0.35, 0.8), (0.75, 0.9, 1.0), (1.0, 0.8, 0.4), (0.02, 0.02, 0.08), "World1"),
    ("World01", (0.15, 0.6, 0.45), (0.7, 1.0, 0.85), (1.0, 0.9, 0.4), (0.01, 0.05, 0.04), "World2"),
    ("World02", (0.7, 0.25, 0.2), (1.0, 0.75, 0.6), (1.0, 0.85, 0.3), (0.07, 0.02, 0.02), "World3"),
    ("World03", (0.5, 0.2, 0.7), (0.9, 0.7, 1.0), (0.6, 1.0, 0.9), (0.04, 0.01, 0.07), "World4"),
    ("World04", (0.75, 0.55, 0.15), (1.0, 0.9, 0.6), (0.5, 0.8, 1.0), (0.06, 0.04, 0.01), "World5"),
    ("World05", (0.2, 0.55, 0.75), (0.7, 0.95, 1.0), (1.0, 0.5, 0.5), (0.01, 0.04, 0.07), "World6"),
    ("World06", (0.65, 0.2, 0.45), (1.0, 0.7, 0.85), (0.9, 0.9, 0.4), (0.06, 0.01, 0.04), "World7"),
    ("World07", (0.3, 0.65, 0.2), (0.8, 1.0, 0.6), (0.9, 0.5, 1.0), (0.02, 0.05, 0.01), "World8"),
    ("World08", (0.6, 0.6, 0.65), (0.95, 0.95, 1.0), (1.0, 0.7, 0.3), (0.04, 0.04, 0.05), "World9"),
    ("World09", (0.8, 0.3, 0.1), (1.0, 0.8, 0.5), (0.4, 0.9, 1.0), (0.07, 0.03, 0.01), "World10"),
    ("Fixture", (0.2, 0.35, 0.8), (0.75, 0.9, 1.0), (1.0, 0.8, 0.4), (0.02, 0.02, 0.08), "World1"),
    ("TimeAttack", (0.8, 0.7, 0.2), (1.0, 0.95, 0.6), (1.0, 0.5, 0.3), (0.05, 0.04, 0.01), ""),
    ("TimeAttackCoop", (0.8, 0.7, 0.2), (1.0, 0.95, 0.6), (1.0, 0.5, 0.3), (0.05, 0.04, 0.01), ""),
    ("Endless", (0.3, 0.3, 0.85), (0.8, 0.8, 1.0), (0.9, 0.4, 1.0), (0.02, 0.01, 0.06), ""),
    ("EndlessCoop", (0.3, 0.3, 0.85), (0.8, 0.8, 1.0), (0.9, 0.4, 1.0), (0.02, 0.01, 0.06), ""),
    ("Bonus", (1.0, 0.8, 0.3), (1.0, 0.95, 0.7), (1.0, 0.6, 0.2), (0.06, 0.04, 0.0), "Bonus"),
    ("BossRush", (0.75, 0.15, 0.2), (1.0, 0.6, 0.6), (1.0, 0.85, 0.3), (0.06, 0.0, 0.01), ""),
]


def world_visual(name, wall, rim, border, backdrop, colour_set):
    controller = ref(f"{WORLD}/Animation/WorldCamera/WorldCameraAnimator")
    start = station(-1)
    camera = {"$type": "Camera", "$id": 2, "orthographic": False, "fieldOfView": 40, "nearClipPlane": 1,
              "farClipPlane": 2000, "depth": -1, "clearFlags": "SolidColor", "backgroundColor": colour(backdrop)}
    # A ringed planet on every flight, half-way between two stations and
    # close to the camera's path, so it sweeps past while the camera flies
    # and is out of view at every station (the playfield's glass lets the
    # world show through, and nothing large should sit behind the bricks);
    # behind them all the world's global background: a faint glow and a
    # field of stars.
    decor = []
    for k in range(len(LEVEL_STATES)):
        x, y, z = station(k)
        at = (x - STATION_STEP / 2, y + 4 * (1 if k % 2 == 0 else -1), z + PLANET_DISTANCE)
        decor.append(sprite(f"Planet{k}", None, "Circle", None, (6, 6), at, tint=colour(rim)))
        decor.append(sprite(f"Ring{k}", None, "Ring", None, (10, 10), (at[0], at[1], at[2] + 0.2),
                            tint=colour(border, 0.9)))
    mid = STATION_X + STATION_STEP * (len(LEVEL_STATES) - 1) / 2
    stars = [sprite(f"Star{i}", None, "Circle", None, (1.6, 1.6),
                    (mid + ((i * 73) % 200 - 100) * 3.2, ((i * 37) % 100 - 50) * 1.4, 150),
                    tint=colour((1, 1, 1), 0.9)) for i in range(60)]
    glow = sprite("Glow", None, "SoftGlow", None, (900, 300), (mid, -60, 200), tint=colour(border, 0.15))
    return {"$type": "Template", "root": {
        "name": "WorldVisual_" + name,
        "components": [{"$type": "Vitrel.Gameplay.WorldVisual", "WorldCamera": {"$local": 2},
                        "FakeWorldCamera": {"$local": 4}, "Playfields": [{"$local": 6}],
                        # See-through glass: the world shows behind the playfield.
                        "WallColour": colour(wall, 0.6), "WallRimColour": colour(rim), "BorderColour": colour(border),
                        "MasterColourSet": colour_set}],
        "children": [
            {"name": "WorldCamera", "transform": {"localPosition": v3(*start)},
             "components": [camera, {"$type": "PostProcessLayer"}, {"$type": "Animator", "controller": controller}]},
            # Sits where the next level's flight ends; it never draws.
            {"name": "FakeWorldCamera", "transform": {"localPosition": v3(*start)},
             "components": [{"$type": "Camera", "$id": 4, "enabled": False, "fieldOfView": 40},
                            {"$type": "Animator", "controller": controller}]},
            {"name": "Playfield", "transform": {"$id": 6, "localPosition": v3(*station(0))}},
            {"name": "GlobalBackground", "components": [{"$type": "Vitrel.Gameplay.WorldNodeGlobalBackground"}],
             "children": [glow] + stars},
            {"name": "Decor", "children": decor}]}}


def rounded(value):
    if isinstance(value, float):
        return round(value, 4)
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    if isinstance(value, list):
        return [rounded(v) for v in value]
    return value


def dump(value, indent=0, width=180):
    """JSON that keeps small values on one line and opens larger ones."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, dict):
        items = [inner + json.dumps(k) + ": " + dump(v, indent + 1, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return "[\n" + ",\n".join(inner + dump(v, indent + 1, width) for v in value) + "\n" + pad + "]"


def write(path, data):
    full = os.path.join(ROOT, *path.split("/")) + ".json"
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(dump(rounded(data)) + "\n")


def main():
    write(f"{WORLD}/WorldMono", world_mono())
    write(f"{WORLD}/LevelMono", level_mono())
    for wall in WALLS:
        write(f"{WORLD}/Backgrounds/{wall}", background(wall))
        write(f"{WORLD}/Backgrounds/{wall}_Broken", broken_background(wall))
    for path, asset in {**background_animation(), **broken_animation(), **camera_animation(),
                         **world_hud.clips()}.items():
        write(path, asset)
    for look in WORLD_LOOKS:
        write(f"{WORLD}/Visuals/{look[0]}", world_visual(*look))


if __name__ == "__main__":
    main()
