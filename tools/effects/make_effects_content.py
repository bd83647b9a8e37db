#!/usr/bin/env python3
"""Writes the placeholder effect and wall content under
content/Resources/Gameplay/:
- Templates/Effects/<Kind>.json, one for every effect kind: particle bursts
  that return themselves to the object pool when they stop, and the few
  longer-lived effects with their components. The effects table
  (Resources/Effects.json, written by tools/levels/make_gameplay_content.py)
  names them; these files replace that script's seed templates, which it
  keeps unless run with --templates.
- Visuals/WallBackground.json and Visuals/WallBackgroundBroken.json: the wall
  backgrounds, whole and broken.
- Effects/Materials and Visuals/Materials: materials over the game shaders.
Run from anywhere; it rewrites these files in place."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources", "Gameplay")
EFFECTS = "Gameplay/Effects"
VISUALS = "Gameplay/Visuals"
TEMPLATES = "Gameplay/Templates"

# Every effect kind in table order, with its colour.
KINDS = [
    ("BrickExplosionBlue", (0.35, 0.6, 1.0)), ("FragmentExplosion", (1.0, 0.75, 0.3)),
    ("PowerupCollection", (0.4, 1.0, 0.5)), ("WallRipple", (0.55, 0.9, 1.0)),
    ("BombExplosion", (1.0, 0.45, 0.15)), ("Node_Particle_007", (0.9, 0.3, 0.9)),
    ("Node_Ball_Impact_001", (1.0, 1.0, 0.8)), ("Node_Particle_001", (1.0, 0.35, 0.35)),
    ("Node_Particle_002", (1.0, 0.6, 0.2)), ("Node_Particle_003", (1.0, 0.9, 0.25)),
    ("Node_Particle_004", (0.4, 1.0, 0.4)), ("Node_Particle_005", (0.3, 0.9, 1.0)),
    ("Node_Particle_006", (0.6, 0.5, 1.0)), ("Node_Ambient_Particles_001", (0.5, 0.55, 0.7)),
    ("Node_Transition_Particles_001", (0.7, 0.85, 1.0)), ("Node_FragmentPitDeath_001", (1.0, 0.5, 0.3)),
    ("Node_PitDeath_001", (1.0, 0.3, 0.6)), ("Node_LostBall_001", (1.0, 0.2, 0.2)),
    ("BonusLevelEffect", (1.0, 0.85, 0.4)), ("Node_BallOnBall_Impact_001", (0.9, 0.95, 1.0)),
    ("Node_FragmentPower_001", (1.0, 0.8, 0.2)), ("Node_BatBrickDeath_001", (0.8, 0.6, 1.0)),
    ("Vortex", (0.5, 0.7, 1.0)), ("VortexRing", (0.6, 0.8, 1.0)), ("Gust", (0.8, 0.95, 1.0)),
    ("Node_Target_001", (1.0, 0.3, 0.3)), ("Node_Target_002", (1.0, 0.6, 0.2)),
    ("BatBounce", (0.7, 1.0, 0.9)), ("WeakPoint", (1.0, 0.25, 0.5)), ("Bonus_Ball_Death", (1.0, 0.9, 0.5)),
]

# Kinds that loop while their owner keeps them (the owner returns them).
LOOPING = {"Vortex", "VortexRing", "Gust", "Node_Transition_Particles_001", "BonusLevelEffect"}


def ref(path):
    return {"$ref": path}


def colour(rgb, a=1.0):
    return {"r": rgb[0], "g": rgb[1], "b": rgb[2], "a": a}


def dictionary(pairs):
    return {"keys": [k for k, _ in pairs], "values": [v for _, v in pairs]}


def particles(seed, rgb, looping, count=14, speed=(3, 9), size=(0.3, 0.9), lifetime=0.6, radius=0.3):
    main = {"duration": lifetime, "loop": looping, "startLifetime": lifetime, "startSpeedMin": speed[0],
            "startSpeedMax": speed[1], "startSizeMin": size[0], "startSizeMax": size[1], "maxParticles": 64,
            "startColor": colour(rgb), "simulationSpace": "World"}
    if not looping:
        main["stopAction"] = "Callback"
    emission = {"enabled": True, "rateOverTime": 40 if looping else 0,
                "bursts": [] if looping else [{"time": 0, "count": count}]}
    return [{"$type": "ParticleSystem", "useAutoRandomSeed": False, "randomSeed": seed, "main": main,
             "emission": emission, "shape": {"enabled": True, "shapeType": "Circle", "radius": radius}},
            {"$type": "ParticleSystemRenderer", "sharedMaterial": ref(f"{EFFECTS}/Materials/EffectAdditive")}]


def effect_template(index, name, rgb):
    looping = name in LOOPING
    components = particles(11 + index, rgb, looping)
    if name == "WallRipple":
        # A flat fan of spray along the wall (its right axis is the wall's normal).
        components[0]["shape"] = {"enabled": True, "shapeType": "Edge", "radius": 1.2}
        components[0]["main"]["startSpeedMin"], components[0]["main"]["startSpeedMax"] = 2, 5
    if not looping and name not in ("Node_FragmentPower_001", "Node_Target_001", "Node_Target_002",
                                    "Node_Ambient_Particles_001"):
        components.append({"$type": "Vitrel.PooledDestroyByParticleSystem"})
    if name == "Node_FragmentPower_001":
        components[0]["main"]["loop"] = True
        components[0]["main"].pop("stopAction")
        components[0]["emission"] = {"enabled": True, "rateOverTime": 30, "bursts": []}
        components += [{"$type": "Vitrel.Gameplay.FragmentPower"},
                       {"$type": "Vitrel.PooledDestroyByTime", "_lifeTime": 1.0}]
    if name in ("Node_Target_001", "Node_Target_002"):
        components = [{"$type": "SpriteRenderer", "sprite": ref("Placeholder/Ring"), "color": colour(rgb, 0.9),
                       "drawMode": "Sliced", "size": {"x": 1.6, "y": 1.6}},
                      {"$type": "Vitrel.Gameplay.Node_Target_001_TargetFollower"}]
    if name == "Node_Ambient_Particles_001":
        components = [{"$type": "SpriteRenderer", "$id": 1, "sprite": ref("Placeholder/SoftGlow"),
                       "sharedMaterial": ref(f"{EFFECTS}/Materials/AmbientDust"), "drawMode": "Sliced",
                       "size": {"x": 40, "y": 40}},
                      {"$type": "Vitrel.Gameplay.AmbientParticles", "_renderer": {"$local": 1}}]
    if name == "Node_Transition_Particles_001":
        components[1]["$id"] = 1
        components[1]["sharedMaterial"] = ref(f"{EFFECTS}/Materials/EffectScroll")
        components.append({"$type": "Vitrel.Gameplay.TransitionParticles", "_renderer": {"$local": 1}})
    if name == "BonusLevelEffect":
        components.append({"$type": "Vitrel.Gameplay.BonusLevelEffect"})
    children = []
    if name == "Vortex":
        # A swirl disc under the particles that fades in when the effect
        # appears and settles a little dimmer.
        children.append({"name": "Swirl", "transform": {"localScale": {"x": 6, "y": 6, "z": 1}}, "components": [
            {"$type": "MeshFilter", "sharedMesh": ref("Gameplay/Meshes/Quad")},
            {"$type": "MeshRenderer", "$id": 2, "sharedMaterial": ref(f"{EFFECTS}/Materials/GustVortex")}]})
        components.append({"$type": "Vitrel.Gameplay.GustVortAlphaAnimate", "_animatingTime": 0.5,
                           "_curve": {"keys": [key(0, 0), key(0.6, 1), key(1, 0.7)]},
                           "_meshRenderers": [{"$local": 2}]})
    root = {"name": name, "components": components}
    if children:
        root["children"] = children
    return {"$type": "Template", "root": root}


def key(time, value):
    return {"time": time, "value": value, "interpolation": "Linear"}


def material(shader, colors=None, floats=None, keywords=None, textures=None):
    m = {"$type": "Material", "shader": shader}
    if colors:
        m["colors"] = dictionary(colors)
    if floats:
        m["floats"] = dictionary(floats)
    if textures:
        m["textures"] = dictionary(textures)
    if keywords:
        m["keywords"] = keywords
    return m


def wall_background():
    white0 = colour((1, 1, 1), 0)
    return {"$type": "Template", "root": {
        "name": "WallBackground",
        "components": [
            {"$type": "Vitrel.Gameplay.WallMeshContainer", "_wallMesh": {"$local": 11},
             "m_visualBounds": {"center": {"x": 0, "y": 0, "z": 0}, "extents": {"x": 4, "y": 8, "z": 0.5}}},
            {"$type": "Vitrel.Gameplay.WallMatSetter", "m_fadeInDuration": 1.0, "m_useWorldVisualWallColour": True,
             "m_meshRenderer": {"$local": 12}, "m_borderRenderer": {"$local": 22},
             "m_sparkRenderers": [{"$local": 32}],
             "m_wallColour": white0, "m_wallRimColour": white0, "m_borderColour": white0}],
        "children": [
            {"name": "Wall", "components": [
                {"$type": "MeshFilter", "$id": 11},
                {"$type": "SpriteRenderer", "$id": 12, "sprite": ref("Placeholder/Solid"),
                 "sharedMaterial": ref(f"{VISUALS}/Materials/Wall"), "drawMode": "Sliced",
                 "size": {"x": 8, "y": 16}}]},
            # The edge line on the playfield side.
            {"name": "Border", "transform": {"localPosition": {"x": 3.85, "y": 0, "z": -0.01}}, "components": [
                {"$type": "SpriteRenderer", "$id": 22, "sprite": ref("Placeholder/Solid"),
                 "sharedMaterial": ref(f"{VISUALS}/Materials/WallBorder"), "drawMode": "Sliced",
                 "size": {"x": 0.3, "y": 16}, "sortingOrder": 1}]},
            {"name": "Sparks", "transform": {"localPosition": {"x": 0, "y": 0, "z": -0.02}}, "components": [
                {"$type": "SpriteRenderer", "$id": 32, "sprite": ref("Placeholder/SoftGlow"),
                 "sharedMaterial": ref(f"{VISUALS}/Materials/WallSparks"), "drawMode": "Sliced",
                 "size": {"x": 8, "y": 2}, "sortingOrder": 1}]}]}}


def broken_wall_background():
    shards = []
    refs = []
    for i, (x, y, w, h) in enumerate([(-2, 4, 4, 8), (2, 5, 4, 6), (-2, -4, 4, 8), (2, -3, 4, 10)]):
        shards.append({"name": f"Shard{i}", "transform": {"localPosition": {"x": x, "y": y, "z": 0},
                                                          "localRotation": {"x": 0, "y": 0, "z": 0.02 * (i - 1.5), "w": 1}},
                       "components": [{"$type": "SpriteRenderer", "$id": 40 + i, "sprite": ref("Placeholder/Solid"),
                                       "sharedMaterial": ref(f"{VISUALS}/Materials/Wall"), "drawMode": "Sliced",
                                       "size": {"x": w * 0.95, "y": h * 0.95}}]})
        refs.append({"$local": 40 + i})
    white0 = colour((1, 1, 1), 0)
    return {"$type": "Template", "root": {
        "name": "WallBackgroundBroken",
        "components": [{"$type": "Vitrel.Gameplay.WallVitreledMatSetter", "m_meshRenderers": refs,
                        "m_wallColour": white0, "m_wallRimColour": white0}],
        "children": shards}}


def write(path, data):
    full = os.path.join(ROOT, *path.split("/")[1:]) + ".json"
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for i, (name, rgb) in enumerate(KINDS):
        write(f"{TEMPLATES}/Effects/{name}", effect_template(i, name, rgb))
    glow = [("_MainTex", ref("Placeholder/SoftGlow"))]
    write(f"{EFFECTS}/Materials/EffectAdditive", material("Vitrel/ParticleAdditive", textures=glow))
    write(f"{EFFECTS}/Materials/EffectScroll", material("Vitrel/Gameplay/EffectScroll", textures=glow))
    write(f"{EFFECTS}/Materials/GustVortex", material(
        "Vitrel/Gameplay/GustVortex", colors=[("_TintColor", colour((0.5, 0.7, 1.0), 0.6))],
        textures=[("_MainTex", ref("Placeholder/Ring"))]))
    write(f"{EFFECTS}/Materials/AmbientDust", material(
        "Vitrel/Gameplay/AmbientDust", colors=[("_TintColor", colour((0.5, 0.55, 0.7), 0.35))],
        textures=[("m_Texture_lookup_2d_1_tex", ref("Placeholder/SoftGlow"))]))
    write(f"{VISUALS}/Materials/Wall", material("Vitrel/Gameplay/Wall", floats=[("_Fade", 1.0)]))
    write(f"{VISUALS}/Materials/WallBorder", material("Vitrel/Gameplay/Wall", floats=[("_Fade", 1.0)]))
    write(f"{VISUALS}/Materials/WallSparks", material("Vitrel/Gameplay/WallSparks"))
    write(f"{VISUALS}/WallBackground", wall_background())
    write(f"{VISUALS}/WallBackgroundBroken", broken_wall_background())


if __name__ == "__main__":
    main()
