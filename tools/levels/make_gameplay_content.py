#!/usr/bin/env python3
"""Writes the gameplay content under content/Resources/Gameplay: the root
"Gameplay/GameplayResources" asset and its sub-assets (brick, ball, fragment,
bat, wall, pit, power-up and effect tables, pool capacities), a placeholder
template for every entity kind and the looks the templates name (a quad
mesh, the brick-damage, ball and trail materials, the brick and ball
animations), and the level editor's sources under content/Authoring: one
level file per level of the ten story worlds and the six mode worlds, the
multiverse file with those worlds, the brick tuning and the endless waves,
and the rumble file; and the fixture world that tests play.

Levels are written from compact layouts: each row of a layout is a line of
the editor's brick grid, one character a cell, and the script places the
bricks in editor coordinates, numbers them in reading order and ties the
marked pairs with hinges and links. The entity vocabularies are read from
gameplay/data/EntityTypes.h, so every kind the code knows gets its data and
its template. Deterministic: the same files every run.

Where the line falls: this script writes the sources; the import tool
(tools/authoring, target vitrel_import_content) writes what they hold into
the shipped worlds (titles and levels), the endless waves, the brick tuning
and the rumble table. Those shipped files are shells here: written only when
missing, with the fields the sources do not carry (world names, music,
visuals, scores sections, brick templates and sounds, the warm-up count),
which the tool keeps.

The other tables are rewritten on every run. Templates, the effect table and
the effect pool capacities are seeds: written only where no file exists yet,
so what later work adds to them by hand survives a run (the content test
checks that each brick template's body still matches its tuning).
--templates rewrites the seeds from this script, dropping such additions.

Run it after changing a layout, a tuning table or a template shape, then
import:
    python3 tools/levels/make_gameplay_content.py [--templates]
    cmake --build <build dir> --target vitrel_import_content
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import boss_snake  # noqa: E402
import boss_electric_avenue  # noqa: E402
import boss_clock  # noqa: E402
import boss_xenon  # noqa: E402
import boss_freeze  # noqa: E402
import boss_bad_bat  # noqa: E402
import boss_octopus  # noqa: E402
import boss_flower  # noqa: E402
import authoring  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "content", "Resources", "Gameplay")
AUTHORING = os.path.join(ROOT, "content", "Authoring")
BASE = "Gameplay"  # resource path of OUT

# Physics layers of content/Resources/Physics/PhysicsLayers.json. A bat's
# shard storm fires its parts in pairs from behind the bat, often on the same
# spot, so they meet neither each other, bats nor pits (the table ignores
# those pairs).
LAYER_CORE, LAYER_BRICKS, LAYER_BATS, LAYER_BOSSES = 8, 9, 10, 11
LAYER_PITS, LAYER_STORM_PARTS, LAYER_FRAGMENTS = 14, 15, 16


# -- vocabularies ------------------------------------------------------------

def read_vocabularies():
    """The X-macro lists of EntityTypes.h: list name -> [(name, value)]."""
    with open(os.path.join(ROOT, "gameplay", "data", "EntityTypes.h"), encoding="utf-8") as f:
        text = f.read()
    lists = {}
    for match in re.finditer(r"#define VITREL_(\w+)_TYPES\(X\)((?:.*\\\n)*.*)", text):
        lists[match.group(1)] = [(n, int(v)) for n, v in re.findall(r"X\((\w+), (\d+)\)", match.group(2))]
    return lists


VOCAB = read_vocabularies()
BRICKS = VOCAB["BRICK"]
BALLS = VOCAB["BALL"]
POWERUPS = VOCAB["POWERUP"]
PITS = VOCAB["PIT"]
WALLS = VOCAB["WALL"]
EFFECTS = VOCAB["EFFECTS_RESOURCE"]


# -- editor coordinates --------------------------------------------------------

def f32(x):
    """Rounded for the file (whole numbers as integers); the game reads
    single precision anyway."""
    value = round(x, 4)
    return int(value) if value == int(value) else value


def kiln_to_vitrel(x, y):
    """The importer's editor-to-playfield conversion (x 0..1800, y 0..1000)."""
    return f32(-((x / 1800.0) * 180.0 - 90.0)), f32(((y / -1000.0) + 1.0) * 100.0 - 50.0)


def v3(x=0.0, y=0.0, z=0.0):
    return {"x": f32(x), "y": f32(y), "z": f32(z)}


def v2(x, y):
    return {"x": f32(x), "y": f32(y)}


def ref(path):
    return {"$ref": path}


# -- templates -----------------------------------------------------------------

PALETTE = [
    (0.93, 0.33, 0.29), (0.98, 0.65, 0.22), (0.96, 0.87, 0.30), (0.45, 0.82, 0.38),
    (0.27, 0.78, 0.80), (0.32, 0.55, 0.95), (0.62, 0.42, 0.93), (0.90, 0.40, 0.74),
]


def colour(index, alpha=1.0):
    r, g, b = PALETTE[index % len(PALETTE)]
    return {"r": r, "g": g, "b": b, "a": alpha}


def body(body_type="Kinematic", mass=10000.0, drag=0.0, angular_drag=0.0):
    return {"$type": "Rigidbody2D", "$id": 2, "bodyType": body_type, "mass": mass, "drag": drag,
            "angularDrag": angular_drag, "gravityScale": 0, "collisionDetectionMode": "Continuous"}


def sprite_child(name, shape, size, tint, order=0):
    child = {"name": name, "transform": {"localScale": v3(size[0], size[1], 1)},
             "components": [{"$type": "SpriteRenderer", "sprite": ref("Placeholder/" + shape), "color": tint,
                             "sortingOrder": order}]}
    return child


def with_layer(obj, layer):
    obj["layer"] = layer
    for child in obj.get("children", []):
        with_layer(child, layer)
    return obj


def entity_template(name, layer, collider, visual, rigidbody, body_on_child=False):
    """An entity: GameEntityMono on the root, the collider on the first child
    ("Physical", switched with collisions) and the look on "Visual". The
    body sits on the root, or on the physical child with a relay back to the
    root (the bat)."""
    mono = {"$type": "Vitrel.Gameplay.GameEntityMono", "$id": 1, "_rigidbody": {"$local": 2},
            "m_physical": {"$local": 10}, "m_visual": {"$local": 20},
            "_audioProvider": ref("Audio/AudioControllerProvider")}
    physical = {"name": "Physical", "$id": 10, "components": [collider]}
    root = {"name": name, "components": [mono]}
    if body_on_child:
        physical["components"] = [rigidbody, collider,
                                  {"$type": "Vitrel.Gameplay.GameEntityMonoRigidbody", "_gameEntityMono": {"$local": 1}}]
    else:
        root["components"].insert(0, rigidbody)
    visual["$id"] = 20
    root["children"] = [physical, visual]
    return {"$type": "Template", "root": with_layer(root, layer)}


def plain_template(name, components=None, children=None):
    root = {"name": name}
    if components:
        root["components"] = components
    if children:
        root["children"] = children
    return {"$type": "Template", "root": root}


def burst(tint, count=12, size=(0.4, 1.2), speed=(4, 12), lifetime=0.5):
    """A one-shot particle burst: the placeholder look of every effect."""
    return [{"$type": "ParticleSystem", "useAutoRandomSeed": False, "randomSeed": 7,
             "main": {"duration": lifetime, "loop": False, "startLifetime": lifetime, "startSpeedMin": speed[0],
                      "startSpeedMax": speed[1], "startSizeMin": size[0], "startSizeMax": size[1],
                      "maxParticles": max(count, 1) * 2, "startColor": tint, "simulationSpace": "World"},
             "emission": {"enabled": True, "rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
             "shape": {"enabled": True, "shapeType": "Circle", "radius": 0.5}},
            {"$type": "ParticleSystemRenderer"}]


# -- brick tuning --------------------------------------------------------------

# The boss bricks whose hit points feed the boss bar, plus the first bad bat.
BOSS_TARGETS = {"Node_Brick_009", "Node_Octopus_006", "Node_BadBat_003", "Node_BadBat_005", "Node_Flower_001",
                "Node_SteamBoss_004", "Node_ClockBoss_001", "Node_ElectricAvenue_001", "Node_XenonMother_001",
                "Node_FreezeBoss_004", "Node_BadBatFirst_001"}
INDESTRUCTIBLE = {"Node_Brick_013", "Node_Brick_014", "Node_Brick_015"}
ROUND = {"Node_Brick_002", "Node_Brick_003", "Node_Brick_004", "Node_Brick_018", "Node_Brick_020", "Node_Brick_021"}
# Bricks that move: hinged motor bricks, the snake, gravity and breakaway bricks.
DYNAMIC = {"Node_Brick_007": (1.0, 0.0, 0.5), "Node_Brick_008": (2.0, 0.5, 0.5), "Node_Brick_009": (4.0, 0.5, 0.5),
           "Node_Brick_024": (1.0, 0.1, 0.2), "Node_Brick_025": (1.0, 0.2, 0.2), "Node_Brick_026": (1.5, 0.2, 0.2),
           "Node_Brick_027": (2.0, 0.2, 0.2),
           # The rocket flies under a constant thrust of 40000: heavy and
           # damped, it tops out near 100 units a second.
           "Node_Brick_019": (200.0, 2.0, 5.0)}
# Bricks whose bodies share the jointed bricks' material.
JOINTED_MATERIAL = {"Node_Brick_024"}
GRAVITY = {"Node_Brick_024": 20, "Node_Brick_025": 10, "Node_Brick_026": 10, "Node_Brick_027": 10,
           "Node_Brick_008": 5}


def is_boss_part(name):
    return not name.startswith("Node_Brick_")


def brick_tuning(name, value):
    boss = is_boss_part(name)
    mass, linear, angular = DYNAMIC.get(name, (0.0, 0.0, 0.0))
    tuning = {
        "_name": name,
        "GameEntityMono": ref(f"{BASE}/Templates/Bricks/{name}"),
        "DamageSound": "IngameBrickHitDamaged",
        "ShardHitSound": "IngameShardHitBrick",
        "ShardStormHitSound": "IngameShardStormHitBrick",
        "SmashSound": "IngameBrickSmashBomb" if name == "Node_Brick_020" else "IngameBrickSmashStatic",
        "SmashSoundEvent": "None",
        "EntranceSound": "None",
        "ParticlesType": ("Node_Particle_007" if boss else
                          "Node_BombBlast_Impact_001" if name == "Node_Brick_020" else
                          f"Node_Particle_00{value % 6 + 1}"),
        "InitialHp": 200 if boss else 100 if name in INDESTRUCTIBLE else 30 if name in ("Node_Brick_016", "Node_Brick_017") else 10,
        "FragmentsCount": 5 if boss else 0 if name in INDESTRUCTIBLE else 6 if name == "Node_Brick_020" else 3,
        # A bomb is worth its blast: it takes its neighbours with it.
        "Points": 500 if boss else 0 if name in INDESTRUCTIBLE else 200 if name == "Node_Brick_020" else 100,
        "DamageModifierBall": 1.0,
        "DamageModifierShard": 1.0,
        "DamageModifierShardstorm": 2.0 if not boss else 1.0,
        "DamageModifierShockwave": 1.0,
        "DamageModifierPaddle": 0.5 if boss else 1.0,
        # The rocket hits itself when it strikes something, and that kills it.
        "DamageAmount": 10 if boss or name == "Node_Brick_019" else 0,
        "VortexModifier": 0.0 if boss or mass == 0 else 1.0,
        "GustModifier": 0.0 if boss or mass == 0 else 1.0,
        "Mass": mass,
        "LinearDrag": linear,
        "AngularDrag": angular,
        "GravityMagnitude": GRAVITY.get(name, 0),
        "IsLevelObjective": name in BOSS_TARGETS if boss else name not in INDESTRUCTIBLE,
    }
    for module in BOSS_MODULES:
        tuning.update(module.tuning(name))
    return tuning


def damage_child(shape, size):
    """The damage display over a brick's body: the quad mesh in the body's
    shape, drawn by the damage shader (nothing shows until it is hit)."""
    material = "BrickDamageRound" if shape == "Circle" else "BrickDamage"
    return {"name": "Damage", "transform": {"localScale": v3(size[0], size[1], 1)},
            "components": [{"$type": "MeshFilter", "sharedMesh": ref(f"{BASE}/Meshes/Quad")},
                           {"$type": "MeshRenderer", "$id": 41, "sharedMaterial": ref(f"{BASE}/Materials/{material}"),
                            "sortingOrder": 1}]}


def brick_template(name, value, tuning):
    # What importing the tuning does to the template: the body follows the data.
    if tuning["Mass"] <= 0.00001:
        rigidbody = body("Kinematic", 10000.0, tuning["LinearDrag"], tuning["AngularDrag"])
    else:
        rigidbody = body("Dynamic", tuning["Mass"], tuning["LinearDrag"], tuning["AngularDrag"])
    if name in JOINTED_MATERIAL:
        # One material for all of them: the jointed bricks' per-level tweaks
        # change it for every brick of the kind at once.
        rigidbody["sharedMaterial"] = ref(f"{BASE}/Physics/JointedBrick")
    tint = colour(value)
    look = boss_look(name, value)
    if look and look.get("freeze_rotation"):
        # A boss part that carries its rig and must not turn under it.
        rigidbody["freezeRotation"] = True
    if look:
        size, shape = look["size"], look["shape"]
        collider = {"$type": "BoxCollider2D", "size": v2(*size)}
        if look.get("round"):
            collider = {"$type": "CircleCollider2D", "radius": size[0] / 2.0}
        visual = {"name": "Visual", "children": [sprite_child("Body", shape, size, tint)] + look["children"]}
        layer = look["layer"]
        if look.get("offset"):
            # A body off the brick's origin (a beam leaving its boss).
            collider["offset"] = v2(*look["offset"])
            visual["children"][0]["transform"]["localPosition"] = v3(*look["offset"])
        if look.get("trigger"):
            # Scenery that balls pass through (the flower's stems).
            collider["isTrigger"] = True
    elif is_boss_part(name):
        size = (12, 6) if name in BOSS_TARGETS else (7, 4)
        collider = {"$type": "BoxCollider2D", "size": v2(*size)}
        shape = "RoundedRect"
        visual = {"name": "Visual", "children": [sprite_child("Body", shape, size, tint),
                                                 sprite_child("Core", "Ring", (3, 3), colour(value + 3), order=1)]}
        layer = LAYER_BOSSES
    elif name in ROUND:
        size = (5, 5)
        collider = {"$type": "CircleCollider2D", "radius": 2.5}
        shape = "Circle"
        visual = {"name": "Visual", "children": [sprite_child("Body", shape, size, tint)]}
        layer = LAYER_BRICKS
    else:
        size = (9, 3)
        collider = {"$type": "BoxCollider2D", "size": v2(*size)}
        shape = "Solid" if name in INDESTRUCTIBLE else "RoundedRect"
        visual = {"name": "Visual", "children": [sprite_child("Body", shape, size, tint)]}
        layer = LAYER_BRICKS
    template = entity_template(name, layer, collider, visual, rigidbody)
    root = template["root"]
    visual["children"].append(with_layer(damage_child(shape, size), layer))
    root["components"][-1]["_damageableRenderer"] = {"$local": 41}
    # The spawn routine plays "Spawn" or "FastSpawn" on the root's animator;
    # the blowing brick's animator also answers its "GusterFX" trigger, and
    # the rocket and the bubble have their own states beside those.
    controller = {GUSTER_BRICK: "GusterAnimator", "Node_Brick_019": "RocketAnimator",
                  "Node_Brick_002": "BubbleAnimator"}.get(name, "BrickAnimator")
    if look and look.get("controller"):
        controller = look["controller"]
    root["components"].append({"$type": "Animator", "controller": ref(f"{BASE}/Animation/Brick/{controller}")})
    if name == "Node_Brick_019":
        # The exhaust behind the rocket (it flies along minus its right
        # axis): hidden until "Flying" stretches it out; the scaler keeps
        # its thickness once it shows. The flame inside starts at the tail's
        # origin, so the tail grows backwards from the rocket's end.
        flame = sprite_child("Flame", "RoundedRect", (1, 4), colour(1, 0.9), order=-1)
        flame["transform"]["localPosition"] = v3(0.5, 0)
        tail = {"name": "Tail", "transform": {"localPosition": v3(ROCKET_TAIL_X, 0), "localScale": v3(0, 0, 1)},
                "components": [{"$type": "Vitrel.Gameplay.Node_Brick_019_TailScaler"}], "children": [flame]}
        visual["children"].append(with_layer(tail, layer))
    if name in BOSS_TARGETS:
        # Where the target marker goes on a boss's weak point.
        root["children"].append(with_layer({"name": "TargetPlace", "transform": {"localPosition": v3(0, 0, -1)},
                                            "components": [{"$type": "Vitrel.Gameplay.TargetVisualPlace"}]}, layer))
    return template


ROCKET_TAIL_X = 4.5


GUSTER_BRICK = "Node_Brick_018"


def guster_animation(brick_clips):
    """The blowing brick's controller: the brick's spawn states, then, once
    its blowing starts ("GusterFX" trigger, from whatever state it is in),
    a looping state that breathes its visual in and out."""
    blow = clip(0.8, *scale_curves("Visual", [(0, 1), (0.4, 1.15), (0.8, 1)]))
    blow["loop"] = True
    states = [{"name": "Idle"}] + [{"name": name, "motion": ref(f"{BASE}/Animation/Brick/{name}")}
                                   for name in brick_clips]
    states.append({"name": "GusterFX", "motion": ref(f"{BASE}/Animation/Brick/GusterBlow")})
    return {
        "Animation/Brick/GusterBlow": blow,
        "Animation/Brick/GusterAnimator": {
            "$type": "AnimatorController",
            "parameters": [{"name": "GusterFX", "type": "Trigger"}],
            "layers": [{"name": "Brick", "defaultState": "Idle", "states": states, "anyStateTransitions": [
                {"destinationState": "GusterFX", "canTransitionToSelf": False,
                 "conditions": [{"mode": "If", "parameter": "GusterFX"}]}]}]}}


def ball_template(name, value):
    """A ball: the body in its player's material in co-op, a trail (all but
    the retired ball) and the "Win" state played at level complete."""
    radius = {"Node_LightBall_001": 0.8, "Node_HeavyBall_001": 1.3, "Node_BadBat_004": 1.2}.get(name, 1.0)
    collider = {"$type": "CircleCollider2D", "radius": radius, "sharedMaterial": ref(f"{BASE}/Physics/Bounce")}
    look = sprite_child("Body", "Circle", (radius * 2, radius * 2), colour(value + 2), order=2)
    look["components"][0].update({"$id": 21, "sharedMaterial": ref(f"{BASE}/Materials/Ball")})
    visual = {"name": "Visual", "children": [look]}
    ball = entity_template(name, LAYER_CORE, collider, visual, body("Dynamic", 1.0))
    root = ball["root"]
    # The overlap two balls merge by: a trigger on the root, beside the
    # entity component, a little larger than the ball, so balls closing in
    # merge before their bodies touch and bounce.
    root["components"].insert(1, {"$type": "CircleCollider2D", "radius": f32(radius * 1.5), "isTrigger": True})
    if name != "Node_Node_BallRetrieval_001":
        # Every ball but the retired one draws a trail, handed on when it changes type.
        root["components"][-1]["m_trail"] = {"$local": 33}
        root["children"].append(with_layer({"name": "Trail", "components": [
            {"$type": "MeshFilter", "$id": 31},
            {"$type": "MeshRenderer", "$id": 32, "sharedMaterial": ref(f"{BASE}/Materials/BallTrail")},
            {"$type": "Vitrel.Gameplay.Trail", "$id": 33, "_meshFilter": {"$local": 31},
             "_meshRenderer": {"$local": 32}, "_trailWidth": radius * 0.8, "_trailLength": 25}]}, LAYER_CORE))
    root["components"] += [
        {"$type": "Animator", "controller": ref(f"{BASE}/Animation/Ball/BallAnimator")},
        {"$type": "Vitrel.BallPlayerMatChanger", "_renderers": [{"$local": 21}],
         "_player0Mat": ref(f"{BASE}/Materials/BallPlayer0"), "_player1Mat": ref(f"{BASE}/Materials/BallPlayer1"),
         "_matIndexToReplace": 0}]
    return ball


# -- looks: the quad, the entity materials and the animations ---------------

def brick_clips():
    return {"Spawn": clip(0.5, *scale_curves("Visual", [(0, 0), (0.35, 1.12), (0.5, 1)])),
            "FastSpawn": clip(0.15, *scale_curves("Visual", [(0, 0.6), (0.15, 1)]))}


BRICK_CLIPS = ("Spawn", "FastSpawn")


def animator(folder, clips, controller=None, extra=None):
    """The clips of `folder` and its controller: one layer that rests in
    "Idle" (the authored pose, no clip) and has a state for each clip. A
    named controller of a brick kind also has the shared brick clips and its
    own `extra` ones."""
    extra = extra or {}
    files = {f"Animation/{folder}/{name}": c for name, c in {**clips, **extra}.items()}
    names = list(clips) + (list(BRICK_CLIPS) if controller else []) + list(extra)
    files[f"Animation/{folder}/{controller or folder + 'Animator'}"] = {"$type": "AnimatorController", "layers": [{
        "name": folder, "defaultState": "Idle",
        "states": [{"name": "Idle"}] + [{"name": name, "motion": ref(f"{BASE}/Animation/{folder}/{name}")}
                                        for name in names]}]}
    return files


def looks():
    quad = {"$type": "Mesh",
            "vertices": [v3(-0.5, -0.5), v3(0.5, -0.5), v3(0.5, 0.5), v3(-0.5, 0.5)],
            "uv": [v2(0, 0), v2(1, 0), v2(1, 1), v2(0, 1)],
            "triangles": [0, 1, 2, 0, 2, 3]}
    crack = {"r": 0.06, "g": 0.03, "b": 0.04, "a": 0.95}
    return {
        "Meshes/Quad": quad,
        "Materials/BrickDamage": {"$type": "Material", "shader": "Vitrel/Gameplay/BrickDamage",
                                  "colors": dictionary([("_Color", crack)]),
                                  "textures": dictionary([("_MainTex", ref("Placeholder/RoundedRect"))])},
        "Materials/BrickDamageRound": {"$type": "Material", "shader": "Vitrel/Gameplay/BrickDamage",
                                       "colors": dictionary([("_Color", crack)]),
                                       "textures": dictionary([("_MainTex", ref("Placeholder/Circle"))])},
        "Materials/BallTrail": {"$type": "Material", "shader": "Vitrel/Gameplay/Trail",
                                "colors": dictionary([("_TintColor", {"r": 0.75, "g": 0.9, "b": 1, "a": 0.85})])},
        # Depth-tested as every sprite is (less or equal) until a fight changes it.
        "Materials/TargetVisual": {"$type": "Material", "shader": "Vitrel/Sprite",
                                   "colors": dictionary([("_Color", {"r": 1, "g": 1, "b": 1, "a": 1})]),
                                   "floats": dictionary([("_ZTest", 4)])},
        "Materials/Ball": {"$type": "Material", "shader": "Vitrel/Sprite",
                           "colors": dictionary([("_Color", {"r": 1, "g": 1, "b": 1, "a": 1})])},
        # Light tints, so the ball keeps its own colour under them.
        "Materials/BallPlayer0": {"$type": "Material", "shader": "Vitrel/Sprite",
                                  "colors": dictionary([("_Color", {"r": 0.7, "g": 0.85, "b": 1, "a": 1})])},
        "Materials/BallPlayer1": {"$type": "Material", "shader": "Vitrel/Sprite",
                                  "colors": dictionary([("_Color", {"r": 1, "g": 0.78, "b": 0.6, "a": 1})])},
        # A brick zooms in from nothing with a small overshoot, or pops in fast.
        **animator("Brick", brick_clips()),
        **guster_animation(brick_clips()),
        # The rocket's "Flying" stretches its tail out behind it.
        **animator("Brick", {}, controller="RocketAnimator", extra={
            "Flying": clip(0.3, ("Visual/Tail", "localScale.x", [(0, 0), (0.3, 8)]),
                           ("Visual/Tail", "localScale.y", [(0, 0), (0.3, 1)]))}),
        # A bubble's age is scrubbed through "Expiring": it wobbles more and
        # more towards its end; "Destroying" swells it and pops it.
        **animator("Brick", {}, controller="BubbleAnimator", extra={
            "Expiring": clip(1.0, ("Visual", "localScale.x", [(0, 1), (0.7, 1), (0.8, 1.1), (0.9, 0.9), (0.95, 1.25), (1, 0.85)]),
                             ("Visual", "localScale.y", [(0, 1), (0.7, 1), (0.8, 0.9), (0.9, 1.1), (0.95, 0.8), (1, 1.15)])),
            "Destroying": clip(1.0, *scale_curves("Visual", [(0, 1), (0.7, 1.5), (1, 0)]))}),
        # The retired ball swells and settles as it leaves the field.
        **animator("Ball", {"Win": clip(0.6, *scale_curves("Visual", [(0, 1), (0.2, 1.8), (0.6, 1.2)]))}),
        # The bosses' own animators.
        **{path: asset for module in BOSS_MODULES for path, asset in module.looks(HELPERS).items()},
    }


# -- level layouts -------------------------------------------------------------

CELL_W, CELL_H, TOP = 100, 80, 130  # editor units: one brick cell, the first row
PIT_EDITOR = (900, 960)


class Level:
    """One level built from rows of cells. a-d: the world's brick kinds;
    X, Y, Z: its boss parts; H: hinged pairs, M: a motor hinge, L: linked
    pairs (pairs in reading order); J: a heavy brick hinged without play to
    each brick beside, above and below it; S: a part spinning about its own
    centre on a hinge to the brick in the cell before it, its motor
    switched on when the level starts; '.': empty."""

    def __init__(self, rows, legend, wall="Node_Wall_001", pit="Node_Pit_001", boss=False, bonus=False,
                 label="", name="", local_key="", override=-1, balls=()):
        self.rows, self.legend, self.wall, self.pit = rows, legend, wall, pit
        self.boss, self.bonus, self.label, self.name, self.local_key = boss, bonus, label, name, local_key
        self.override, self.balls = override, balls

    def to_content(self):
        bricks, hinges, motors, links, cells, letters = [], [], [], [], [], []
        columns = max(len(r) for r in self.rows)
        for r, row in enumerate(self.rows):
            for c, ch in enumerate(row):
                if ch == ".":
                    continue
                ex = 900 + (c - (columns - 1) / 2.0) * CELL_W
                ey = TOP + r * CELL_H
                brick_id = len(bricks) + 1
                kind = self.legend[ch]
                x, y = kiln_to_vitrel(ex, ey)
                # Rotation zero, scale one, spawn animation on: the defaults.
                bricks.append({"position": v3(x, y), "Id": brick_id, "Name": f"{kind}_{brick_id}",
                               "BrickType": kind, "SpawnAnimTime": 1})
                cells.append((ex, ey))
                letters.append(ch)
                {"H": hinges, "M": motors, "L": links}.get(ch, []).append(brick_id)
        revolute = []
        at = {cell: i + 1 for i, cell in enumerate(cells)}
        for i, ((ex, ey), ch) in enumerate(zip(cells, letters)):
            if ch == "J":
                for nx, ny in ((ex, ey - CELL_H), (ex - CELL_W, ey), (ex + CELL_W, ey), (ex, ey + CELL_H)):
                    if (nx, ny) in at:
                        revolute.append(hinge_record(i + 1, at[(nx, ny)], (ex, ey), 0.0, 0.0, True))
            elif ch == "S" and (ex - CELL_W, ey) in at:
                revolute.append(hinge_record(i + 1, at[(ex - CELL_W, ey)], (ex, ey), 0.0, 0.0, False,
                                             motor_speed=30))
                bricks[i]["UseJointMotor"] = True
        for pair_list, motor in ((hinges, False), (motors, True)):
            for a, b in zip(pair_list[0::2], pair_list[1::2]):
                ax = (cells[a - 1][0] + cells[b - 1][0]) / 2.0
                ay = (cells[a - 1][1] + cells[b - 1][1]) / 2.0
                revolute.append({"position": v3(ax, ay), "Instance1Id": a, "Instance2Id": b,
                                 "CollideConnected": False, "AnchorPoint": v3(ax, ay),
                                 "LowerAngle": -0.5, "UpperAngle": 0.5, "EnableLimit": not motor,
                                 "MotorTorque": 500 if motor else 0, "MotorSpeed": 30 if motor else 0,
                                 "EnableMotor": motor})
                if motor:
                    bricks[a - 1]["UseJointMotor"] = True
        distance = []
        for a, b in zip(links[0::2], links[1::2]):
            p1, p2 = v3(*cells[a - 1]), v3(*cells[b - 1])
            distance.append({"position": p1, "Instance1Id": a, "Instance2Id": b, "CollideConnected": False,
                             "AnchorPoint1": p1, "AnchorPoint2": p2})
        balls = []
        for bx, by in self.balls:
            x, y = kiln_to_vitrel(bx, by)
            balls.append({"position": v3(x, y), "_ballType": "Node_BonusBall_001", "_pitType": "Node_Pit_002",
                          "_playerIndex": 0})
        xs = [c[0] for c in cells] or [900]
        ys = [c[1] for c in cells] or [TOP]
        px, py = kiln_to_vitrel(*PIT_EDITOR)
        return {
            "_label": self.label, "_name": self.name,
            "_localKey": self.local_key, "_overrideBricksNumber": self.override, "_showBossBar": self.boss,
            "LevelWall": {"position": v3(), "_wallType": self.wall},
            "LevelPit": {"position": v3(px, py), "_type": self.pit, "_batMoveAnimation": self.pit,
                         "_position": v3(px, py), "_isBonusLevel": self.bonus},
            "Bricks": bricks, "Balls": balls, "RevoluteJoints": revolute, "DistanceJoints": distance,
            # The rectangle that must be free of bricks before a wave built
            # from this level may come in: its cells and a margin.
            "ClearZoneStart": v2(min(xs) - CELL_W * 0.6, min(ys) - CELL_H * 0.5),
            "ClearZoneEnd": v2(max(xs) + CELL_W * 0.6, max(ys) + CELL_H * 0.5),
        }


def hinge_record(a, b, anchor, lower, upper, limited, motor_speed=None):
    """A hinge from brick a to brick b about an editor point; with a motor
    speed, a motor of torque 500 that the level switches on at its start."""
    return {"position": v3(*anchor), "Instance1Id": a, "Instance2Id": b, "CollideConnected": False,
            "AnchorPoint": v3(*anchor), "LowerAngle": lower, "UpperAngle": upper, "EnableLimit": limited,
            "MotorTorque": 500 if motor_speed is not None else 0, "MotorSpeed": motor_speed or 0,
            "EnableMotor": False}


# Seven classic layouts, a boss arena and a bonus field; each world fills
# the letters with its own kinds.
CLASSIC_LAYOUTS = [
    ["aaaaaaa", ".bbbbb.", "..ccc.."],
    ["a.a.a.a", ".b.b.b.", "HH...LL"],
    ["abcdcba", "abc.cba", "..MM..."],
    ["..aaa..", ".abbba.", "abcccba", "L.....L"],
    ["ccccccc", "a.HH..a", "bbbbbbb"],
    ["a.b.c.b.a", "....d....", "c.b.a.b.c", ".LL...MM."],
    ["aabbcc", "ccbbaa", "dHHLLd"],
]
BOSS_LAYOUT = ["..YXY..", "...Z..."]
BONUS_LAYOUT = ["aaaaaaaaa", "b.b.b.b.b", ".c.c.c.c."]
BONUS_BALLS = ((600, 700), (1200, 700))
WALLS_BY_WORLD = ["Node_Wall_001", "Node_Wall_002", "Node_Wall_003", "Node_Wall_005", "Node_Wall_006"]
# The pits whose bat is steered by the y input.
SIDE_PITS = ("Node_Pit_002", "Node_Pit_006")
PITS_BY_LEVEL = ["Node_Pit_001", "Node_Pit_003", "Node_Pit_004", "Node_Pit_006"]

# Per story world: the four plain kinds (a-d), the hinge and link kinds, and
# the boss parts (X the target, Y and Z its parts).
WORLD_KINDS = [
    ("Node_Brick_001", "Node_Brick_005", "Node_Brick_006", "Node_Brick_010", "Node_BadBatFirst_001", "Node_BadBatFirst_003", "Node_Brick_011"),
    ("Node_Brick_001", "Node_Brick_011", "Node_Brick_012", "Node_Brick_003", "Node_Brick_009", "Node_Brick_008", "Node_Brick_008"),
    ("Node_Brick_005", "Node_Brick_016", "Node_Brick_017", "Node_Brick_002", "Node_Octopus_006", "Node_Octopus_002", "Node_Octopus_001"),
    ("Node_Brick_006", "Node_Brick_010", "Node_Brick_019", "Node_Brick_020", "Node_XenonMother_001", "Node_XenonMother_002", "Node_XenonMother_007"),
    ("Node_Brick_011", "Node_Brick_012", "Node_Brick_018", "Node_Brick_021", "Node_ElectricAvenue_001", "Node_ElectricAvenue_002", "Node_ElectricAvenue_006"),
    ("Node_Brick_001", "Node_Brick_013", "Node_Brick_016", "Node_Brick_004", "Node_Flower_001", "Node_Flower_002", "Node_Flower_006"),
    ("Node_Brick_005", "Node_Brick_014", "Node_Brick_017", "Node_Brick_024", "Node_FreezeBoss_004", "Node_FreezeBoss_001", "Node_FreezeBoss_002"),
    ("Node_Brick_006", "Node_Brick_015", "Node_Brick_020", "Node_Brick_026", "Node_SteamBoss_004", "Node_SteamBoss_001", "Node_SteamBoss_002"),
    ("Node_Brick_010", "Node_Brick_011", "Node_Brick_021", "Node_Brick_027", "Node_ClockBoss_001", "Node_ClockBoss_002", "Node_ClockBoss_004"),
    ("Node_Brick_012", "Node_Brick_016", "Node_Brick_017", "Node_Brick_019", "Node_BadBat_003", "Node_BadBat_001", "Node_BadBat_002"),
]
WORLD_SECTIONS = ["KineticHarvest", "Aurora", "GranuleExtractor", "KryptonGarden", "Freon", "AmethystCaverns",
                  "NeonMines", "ArgonRefinery", "XenonHomeWorld", "TheEndOfTheWorld"]


def legend(world):
    a, b, c, d, x, y, z = WORLD_KINDS[world]
    return {"a": a, "b": b, "c": c, "d": d, "X": x, "Y": y, "Z": z,
            "H": "Node_Brick_007", "M": "Node_Brick_007", "L": "Node_Brick_025", "J": "Node_Brick_024",
            "S": "Node_Brick_007"}


def level_local_key(world, level):
    """The localisation key the multiverse importer gives a level's title."""
    if world <= 8 and level == 8:
        return "WORLD_CLEAR_BONUS"
    if (world <= 8 and level == 7) or (world >= 9 and level == 8):
        return "BOSS_%02d_NAME" % (world + 1)
    return "LEVEL_%03d_NAME" % (level + 1)


# The first world shows the special bricks, one kind in each of its first
# levels, in place of a plain brick of the layout: (level, row, column,
# kind). A bomb amid its neighbours, a guster, a vortexer and a bubble
# spawner.
WORLD0_SPECIALS = [(0, 2, 3, "Node_Brick_020"), (1, 1, 3, "Node_Brick_018"), (2, 0, 3, "Node_Brick_021"),
                   (4, 0, 3, "Node_Brick_004")]
SPECIAL_LETTERS = {"Node_Brick_020": "e", "Node_Brick_018": "g", "Node_Brick_021": "v", "Node_Brick_004": "u"}


def with_specials(world, index, rows, kinds):
    """The layout with the world's special bricks put in, and the legend
    that names them."""
    rows = list(rows)
    kinds = dict(kinds)
    for level, r, c, kind in (WORLD0_SPECIALS if world == 0 else []):
        if level != index:
            continue
        letter = SPECIAL_LETTERS[kind]
        assert rows[r][c] in "abcd", (index, rows[r])
        rows[r] = rows[r][:c] + letter + rows[r][c + 1:]
        kinds[letter] = kind
    return rows, kinds


def boss_level_index(world):
    """The last world ends with its boss; the others end with a bonus level
    after it."""
    return 8 if world == 9 else 7


# -- the bosses' own modules ---------------------------------------------------
# Each boss module gives its bricks' tuning changes (tuning(name) -> dict),
# their looks (look(helpers, name, value) -> size, shape, extra visual
# children, physics layer and animator controller, or None), its animator
# files (looks(helpers)) and its boss level (BOSS_AUTHORS). `helpers` is
# this module.
BOSS_MODULES = [
    boss_snake,
    boss_electric_avenue,
    boss_clock,
    boss_xenon,
    boss_freeze,
    boss_bad_bat,
    boss_octopus,
    boss_flower,
]
HELPERS = sys.modules[__name__]


def boss_look(name, value):
    for module in BOSS_MODULES:
        look = module.look(HELPERS, name, value)
        if look:
            return look
    return None


# Story worlds whose boss is authored by a module of its own: world index ->
# a function (kinds, wall, pit, **names) returning the boss level. The other
# bosses stand on the placeholder arena.
BOSS_AUTHORS = {
    1: boss_snake.snake_level,
    4: boss_electric_avenue.electric_avenue_level,
    8: boss_clock.clock_level,
    3: boss_xenon.xenon_level,
    6: boss_freeze.freeze_level,
    7: boss_freeze.steam_level,
    0: boss_bad_bat.bad_bat_level,
    9: boss_bad_bat.second_bad_bat_level,
    2: boss_octopus.octopus_level,
    5: boss_flower.flower_level,
}


def boss_level(world, kinds, wall, pit, **names):
    author = BOSS_AUTHORS.get(world)
    if author is not None:
        return author(Level, kinds, wall, pit, **names)
    return Level(BOSS_LAYOUT, kinds, wall, pit, boss=True, **names)


def story_world(world):
    kinds = legend(world)
    wall = WALLS_BY_WORLD[world % len(WALLS_BY_WORLD)]
    boss_index = boss_level_index(world)
    levels = []
    classic = iter(CLASSIC_LAYOUTS + CLASSIC_LAYOUTS[:1])
    for index in range(9):
        key = level_local_key(world, index)
        name = "W%02d_L%02d" % (world + 1, index + 1)
        if index == boss_index:
            levels.append(boss_level(world, kinds, wall, "Node_Pit_001", name=name, local_key=key))
        elif index == 8:
            levels.append(Level(BONUS_LAYOUT, kinds, wall, "Node_Pit_002", bonus=True, name=name, local_key=key,
                                balls=BONUS_BALLS))
        else:
            pit = PITS_BY_LEVEL[(world + index) % len(PITS_BY_LEVEL)]
            rows, level_kinds = with_specials(world, index, next(classic), kinds)
            levels.append(Level(rows, level_kinds, wall, pit, name=name, local_key=key,
                                override=8 if index == 3 else -1))
    return world_asset("Classic", world, "WORLD_%03d_NAME" % world, "MusicWorld%02dMusic" % (world + 1),
                       WORLD_SECTIONS[world], "World %d" % (world + 1), levels, "World%02d" % world)


# The mode worlds: small levels with a wall, a pit, a few bricks, a hinged
# pair and a link. The endless-like worlds' levels are the brick sets the
# waves draw (labels E1-E3).
ENDLESS_LAYOUTS = [["aaaaa", "bHHLb", "..L.."], ["abcba", "LHHL.", ".ddd."], ["c.c.c", "HH.LL", "bbbbb"]]
MODE_WORLDS = [
    ("_bonusWorld", "Bonus", "BonusMode", "MODE_SELECT_MENU_BONUS", "MusicBonusLevel", "Bonus"),
    ("_endlessWorld", "Endless", "Endless", "MODE_SELECT_MENU_ENDLESS", "MusicWorld01Music", "Endless"),
    ("_endlessCoopWorld", "EndlessCoop", "EndlessCoop", "MODE_SELECT_MENU_ENDLESS_COOP", "MusicWorld02Music",
     "Endless Co-op"),
    ("_timeAttackWorld", "TimeAttack", "TimeAttack", "MODE_SELECT_MENU_TIMEATTACK", "MusicWorld03Music",
     "Time Attack"),
    ("_timeAttackCoopWorld", "TimeAttackCoop", "TimeAttackCoop", "MODE_SELECT_MENU_TIMEATTACK_COOP",
     "MusicWorld04Music", "Time Attack Co-op"),
    ("_bossRush", "BossRush", "BossRush", "MODE_SELECT_MENU_BOSSRUSH", "MusicBoss01", "Boss Rush"),
]


def mode_world(mode, section, world_name, music, title):
    kinds = legend(0)
    levels = []
    if mode == "Bonus":
        for i in range(2):
            levels.append(Level(BONUS_LAYOUT[i:] + ["HH...LL"], legend(i), WALLS_BY_WORLD[i], "Node_Pit_002",
                                bonus=True, label="B%d" % (i + 1), name="%s_%d" % (mode, i + 1),
                                local_key=level_local_key(i, 8), balls=BONUS_BALLS))
    elif mode == "BossRush":
        # Level i is world i's boss fight.
        for i in range(10):
            levels.append(boss_level(i, legend(i), WALLS_BY_WORLD[i % len(WALLS_BY_WORLD)], "Node_Pit_001",
                                     label="R%d" % (i + 1), name="%s_%d" % (mode, i + 1),
                                     local_key=level_local_key(i, boss_level_index(i))))
    else:
        wall = "Node_Wall_003" if "Coop" in mode else "Node_Wall_002"
        pit = "Node_Pit_006" if "Coop" in mode else "Node_Pit_001"
        for i, rows in enumerate(ENDLESS_LAYOUTS):
            levels.append(Level(rows, kinds, wall, pit, label="E%d" % (i + 1), name="%s_%d" % (mode, i + 1),
                                local_key="LEVEL_%03d_NAME" % (i + 1)))
    return world_asset(mode, 0, world_name, music, section, title, levels, mode)


# The fixture world: one small level that tests and benchmarks build and
# play (it is no world of the game; WorldsData does not list it). A dozen
# bricks with one hinged pair; the lone brick below the others sits straight
# above the bat's start, so a ball launched at once hits it first.
FIXTURE_LAYOUT = ["aabbbaa", "c.HH..c", "...d..."]
# The second: jointed parts. A heavy brick hinged to the four around it, and
# a spinning part on a motor hinge to the brick beside it.
FIXTURE_JOINTS_LAYOUT = ["..a....", ".aJa.aS", "..a...."]


# The third: a bomb straight above the bat's start with its neighbours on
# either side and a row above; a ball launched at once hits the bomb first,
# and its blast reaches the bricks beside it and the three above.
FIXTURE_BOMB_LAYOUT = ["aaaaaaa", "..beb.."]


def fixture_world():
    level = Level(FIXTURE_LAYOUT, legend(0), "Node_Wall_001", "Node_Pit_001", label="T1", name="Fixture_1",
                  local_key="LEVEL_001_NAME")
    joints = Level(FIXTURE_JOINTS_LAYOUT, legend(0), "Node_Wall_001", "Node_Pit_001", label="T2",
                   name="Fixture_2", local_key="LEVEL_002_NAME")
    bomb = Level(FIXTURE_BOMB_LAYOUT, dict(legend(0), e="Node_Brick_020"), "Node_Wall_001", "Node_Pit_001",
                 label="T3", name="Fixture_3", local_key="LEVEL_003_NAME")
    return world_asset("Classic", 0, "WORLD_000_NAME", "MusicWorld01Music", WORLD_SECTIONS[0], "Fixture",
                       [level, joints, bomb], "Fixture")


def world_asset(mode, index, world_name, music, section, title, levels, visual):
    """A world; its look is the world visual of its file's name (written by
    tools/world/make_world_content.py)."""
    return {"$type": "Vitrel.Gameplay.WorldData", "_gameMode": mode, "_worldIndex": index,
            "_worldName": world_name, "_flavourText": "", "_music": music,
            "_worldVisual": ref(f"World/Visuals/{visual}"), "m_scoresSection": section, "_title": title,
            "_levelDatas": [level.to_content() for level in levels]}


# (name, level label, length, minimum bricks, sets): the first three are the
# warm-up, played in order.
WAVES = [
    ("Wave01", "E1", 1, 2, [0]),
    ("Wave02", "E2", 1, 3, [1]),
    ("Wave03", "E1", 2, 3, [0, 1]),
    ("Wave04", "E3", 2, 4, [1, 2]),
    ("Wave05", "E2", 0, 4, [2]),
    ("Wave06", "E3", 3, 5, [0, 1, 2]),
]
WARMUP_WAVES = 2


# -- the resource tables -------------------------------------------------------

def dictionary(pairs):
    return {"keys": [k for k, _ in pairs], "values": [v for _, v in pairs]}


# Effect pool capacities: what may be alive at once.
CAPACITIES = {"BrickExplosionBlue": 12, "FragmentExplosion": 16, "Node_Ball_Impact_001": 8,
              "Node_BallOnBall_Impact_001": 6, "WallRipple": 6, "BombExplosion": 4, "Node_FragmentPower_001": 16,
              "Node_FragmentPitDeath_001": 12, "BonusLevelEffect": 1, "Node_Ambient_Particles_001": 1,
              "Node_Transition_Particles_001": 4, "Vortex": 2, "VortexRing": 2, "Gust": 2}


def wall_template(name, tint):
    """The playfield frame, open at the bottom where the pit lies. Its mesh
    container's bounds are the playfield: the wall's point tests read them in
    the wall mesh's own space."""
    wall = entity_template(
        name, LAYER_CORE,
        {"$type": "EdgeCollider2D", "points": [v2(-90, -50), v2(-90, 50), v2(90, 50), v2(90, -50)]},
        {"name": "Visual", "children": [
            {**sprite_child("Left", "Solid", (1, 100), tint), "transform": {"localPosition": v3(-90.5, 0), "localScale": v3(1, 100, 1)}},
            {**sprite_child("Top", "Solid", (182, 1), tint), "transform": {"localPosition": v3(0, 50.5), "localScale": v3(182, 1, 1)}},
            {**sprite_child("Right", "Solid", (1, 100), tint), "transform": {"localPosition": v3(90.5, 0), "localScale": v3(1, 100, 1)}},
        ]},
        body("Kinematic", 10000.0))
    wall["root"]["components"].append({"$type": "Vitrel.Gameplay.WallMeshContainer", "_wallMesh": {"$local": 41},
                                       "m_visualBounds": {"center": v3(), "extents": v3(90, 50, 0)}})
    wall["root"]["children"].append(with_layer({"name": "WallMesh", "components": [{"$type": "MeshFilter", "$id": 41}]},
                                               LAYER_CORE))
    return wall


# -- the bat's rig -------------------------------------------------------------
# The bat's animation carries the "Turning" node along the pit and the body
# follows it; "Paddle_Root" under it takes the turns, the pit moves and the
# transitions. Layers and state names are the ones the bat plays.
BAT_LAYERS = ["Base", "Effects", "Power", "Pit", "Transitions", "Shield", "Turn", "Spare", "Shuffle"]
BAT_TURNING = "Visual/Turning"
BAT_ROOT = BAT_TURNING + "/Paddle_Root"
BAT_REACH = 80  # half the travel along a pit: the pit is 180 wide, the bat 16


def bat_template():
    # "Turning" is turned a quarter: the paddle's right axis points into the
    # pit, so its facing (minus right, what launches and pulls follow) points
    # into the playfield. In that frame the paddle is 2 thick along x and 16
    # long along y; the body takes the paddle's rotation every step.
    bat = entity_template(
        "Bat", LAYER_BATS, {"$type": "BoxCollider2D", "size": v2(2, 16)},
        {"name": "Visual", "children": [{"name": "Turning", "transform": {"localEulerAngles": v3(0, 0, -90)},
                                         "children": [{"name": "Paddle_Root", "children": [
            sprite_child("Body", "RoundedRect", (2, 16), {"r": 0.9, "g": 0.9, "b": 0.95, "a": 1}),
            {**sprite_child("Shield", "Ring", (0, 0), colour(4, 0.6), order=1),
             "transform": {"localPosition": v3(-1.5, 0), "localScale": v3(0, 0, 1)}}]}]}]},
        body("Kinematic", 10000.0), body_on_child=True)
    paddle = bat["root"]["children"][1]["children"][0]["children"][0]["children"][0]
    paddle["components"][0]["$id"] = 42
    bat["root"]["components"].append({"$type": "Animator", "controller": ref(f"{BASE}/Animation/Bat/BatAnimator")})
    # In co-op each player's paddle takes that player's colour.
    bat["root"]["components"].append({"$type": "Vitrel.PaddleCoopMaterialReplacer", "_meshRenderer": {"$local": 42},
                                      "_player1Material": ref(f"{BASE}/Materials/BatPlayer0"),
                                      "_player2Material": ref(f"{BASE}/Materials/BatPlayer1")})
    return bat


def clip(length, *curves):
    """A clip of linear curves: (path, property, [(time, value), ...])."""
    return {"$type": "AnimationClip", "length": length, "curves": [
        {"path": path, "type": "Transform", "propertyName": prop,
         "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"} for t, v in keys]}}
        for path, prop, keys in curves]}


def scale_curves(path, keys, axes="xy"):
    return [(path, "localScale." + a, keys) for a in axes]


def bat_animation():
    """The bat's animator controller and its placeholder clips."""
    clips = {
        # Fly in (two variants) and fly away: the paddle grows in or shrinks out.
        "Transition1": clip(0.6, *scale_curves(BAT_ROOT, [(0, 0), (0.6, 1)])),
        "Transition0": clip(0.8, *scale_curves(BAT_ROOT, [(0, 0), (0.5, 1.2), (0.8, 1)])),
        "TransitionStart": clip(0.5, *scale_curves(BAT_ROOT, [(0, 1), (0.5, 0)])),
        # In the paddle's frame +x points into the pit and x is its thickness.
        "PitUp": clip(0.3, (BAT_ROOT, "localPosition.x", [(0, 3), (0.3, 0)])),
        "PitDown": clip(0.3, (BAT_ROOT, "localPosition.x", [(0, 0), (0.3, 3)])),
        "BallPreLaunch": clip(0.4, *scale_curves(BAT_ROOT + "/Body", [(0, 2), (0.4, 2.6)], "x")),
        "BrickImpact": clip(0.3, *scale_curves(BAT_ROOT + "/Body", [(0, 2), (0.1, 1.2), (0.3, 2)], "x")),
        "BallLaunch": clip(0.3, *scale_curves(BAT_ROOT + "/Body", [(0, 2.6), (0.3, 2)], "x")),
        "BallReflect": clip(0.2, *scale_curves(BAT_ROOT + "/Body", [(0, 2), (0.1, 2.4), (0.2, 2)], "x")),
        "ShieldOn": clip(0.3, *scale_curves(BAT_ROOT + "/Shield", [(0, 0), (0.3, 18)])),
        "ShieldOff": clip(0.3, *scale_curves(BAT_ROOT + "/Shield", [(0, 18), (0.3, 0)])),
        "TurnRight": clip(0.4, (BAT_ROOT, "localEulerAngles.z", [(0, 0), (0.4, -360)])),
        "TurnLeft": clip(0.4, (BAT_ROOT, "localEulerAngles.z", [(0, 0), (0.4, 360)])),
        "ShuffleForward": clip(0.5, (BAT_ROOT, "localPosition.z", [(0, 0), (0.5, -5)])),
        "ShuffleBack": clip(0.5, (BAT_ROOT, "localPosition.z", [(0, -5), (0.5, 0)])),
    }
    # One movement state per pit: t = 0 at one end of the pit, t = 1 at the
    # other. The bat control sets the time; the state does not run by itself.
    # The gameplay camera looks at the field from behind (turned about y), so
    # on the pits steered by the x input the screen's right is the world's -x:
    # their clips run from +x to -x, and pressing right moves the bat right.
    for name, _ in PITS:
        reach = -BAT_REACH if name in SIDE_PITS else BAT_REACH
        clips[name] = clip(1.0, (BAT_TURNING, "localPosition.x", [(0, reach), (1, -reach)]))
    by_layer = {
        "Base": [(name, 0.0) for name, _ in PITS],
        "Effects": [("Idle", 1.0), ("BallPreLaunch", 1.0), ("BrickImpact", 1.0), ("BallLaunch", 1.0),
                    ("BallReflect", 1.0)],
        "Pit": [("PitUp", 1.0), ("PitDown", 1.0)],
        "Transitions": [("Transition1", 1.0), ("Transition0", 1.0), ("TransitionStart", 1.0)],
        "Shield": [("ShieldOn", 1.0), ("ShieldOff", 1.0)],
        "Turn": [("TurnRight", 1.0), ("TurnLeft", 1.0)],
        "Shuffle": [("ShuffleForward", 1.0), ("ShuffleBack", 1.0)],
    }
    layers = []
    for layer in BAT_LAYERS:
        # Every layer rests in a state without motion, so it writes nothing
        # until the bat plays one of its states.
        states = [{"name": "Empty"}] + [
            {"name": name, "motion": ref(f"{BASE}/Animation/Bat/{name}"), "speed": speed}
            for name, speed in by_layer.get(layer, []) if name != "Idle"]
        if layer == "Effects":
            states.insert(1, {"name": "Idle"})
        layers.append({"name": layer, "defaultWeight": 1.0, "defaultState": "Empty", "states": states})
    files = {f"Animation/Bat/{name}": c for name, c in clips.items()}
    files["Animation/Bat/BatAnimator"] = {
        "$type": "AnimatorController",
        "parameters": [{"name": "PowerLevel", "type": "Float", "defaultFloat": 0.0}],
        "layers": layers}
    return files


def pit_data(name, value):
    horizontal = name in SIDE_PITS
    return {"_type": name, "_cameraZ": 120, "_ballSpeed": 36 + value * 2,
            "_batSpeed": 70 if horizontal else 60,
            "_fragmentSpawnZone": {"x": -80, "y": -10, "width": 160, "height": 50},
            "_entity": ref(f"{BASE}/Templates/Pits/{name}")}


POWERUP_LABELS = {"Node_PUUltimate_001": "Ultimate", "Node_PUExtra_001": "Extra life",
                  "Node_PUSharded_001": "Sharded", "Node_PUOMGBEES_001": "Swarm",
                  "Node_PUMultiplier_001": "Multiplier", "Node_PUPower_001": "Power"}


# Files written only when missing (see the top of the file).
SEEDS = ("Templates/", "Resources/Effects", "Resources/GameplaySettings")
# Files the import tool fills from content/Authoring: written here only when
# missing, as shells of the fields the level editor's files do not carry
# (world names, music, visuals, scores sections, brick templates and
# sounds, the warm-up count). The tool keeps those and replaces the rest.
IMPORTED = {"Resources/Bricks", "Worlds/EndlessWaves"} | {
    "Worlds/World%02d" % w for w in range(10)} | {"Worlds/" + m[1] for m in MODE_WORLDS}
BRICK_OWN_FIELDS = ("_name", "GameEntityMono", "DamageSound", "ShardHitSound", "ShardStormHitSound", "SmashSound",
                    "SmashSoundEvent", "EntranceSound")


def world_shell(asset):
    return {**asset, "_title": "", "_levelDatas": []}


def fragment_look(tint):
    """A fragment: a splinter of glass twice as long as it is wide, larger
    than its collider so it reads as a piece of the brick at play's zoom,
    in a faint glow that catches the eye as it flies."""
    return [sprite_child("Glow", "SoftGlow", (3.2, 3.2), {**tint, "a": 0.45}),
            sprite_child("Body", "Solid", (2.0, 1.0), tint, order=1)]


def write_all(rewrite_templates):
    files = {}

    def put(path, asset):
        files[path] = asset

    # Templates of every entity kind.
    for name, value in BRICKS:
        put(f"Templates/Bricks/{name}", brick_template(name, value, brick_tuning(name, value)))
    for name, value in BALLS:
        put(f"Templates/Balls/{name}", ball_template(name, value))
    put("Templates/Bat", bat_template())
    for path, asset in bat_animation().items():
        put(path, asset)
    for file, name, radius, shape, tint, layer in (
            ("Fragment", "Fragment", 0.5, "Solid", colour(2), LAYER_FRAGMENTS),
            ("Shard", "Shard", 0.4, "Solid", colour(4), LAYER_CORE),
            ("ShardStorm", "ShardStorm", 0.8, "SoftGlow", colour(5), LAYER_STORM_PARTS)):
        look = [sprite_child("Body", shape, (radius * 2, radius * 2), tint, order=1)]
        if file == "Fragment":
            look = fragment_look(tint)
        put(f"Templates/{file}", entity_template(
            name, layer, {"$type": "CircleCollider2D", "radius": radius},
            {"name": "Visual", "children": look}, body("Dynamic", 0.1)))
    for name, value in POWERUPS:
        put(f"Templates/Powerups/{name}", entity_template(
            name, LAYER_CORE, {"$type": "CircleCollider2D", "radius": 1.5},
            {"name": "Visual", "children": [sprite_child("Body", "Ring", (3, 3), colour(value), order=1),
                                            sprite_child("Glow", "SoftGlow", (4, 4), colour(value, 0.5))]},
            body("Dynamic", 0.5)))
    # A solid body, not a trigger: the pit's rule hears contacts, and what
    # falls in must touch it to be lost. It lies at the bottom of the pit's
    # band, below the bat standing in it, so a ball meets the bat first.
    for name, value in PITS:
        put(f"Templates/Pits/{name}", entity_template(
            name, LAYER_PITS, {"$type": "BoxCollider2D", "size": v2(180, 1), "offset": v2(0, -2.5)},
            {"name": "Visual", "children": [sprite_child("Body", "Solid", (180, 4), {"r": 0.35, "g": 0.05 * value, "b": 0.1, "a": 0.6})]},
            body("Kinematic", 10000.0)))
    for name, value in WALLS:
        tint = colour(value + 4, 0.9)
        put(f"Templates/Walls/{name}", wall_template(name, tint))
    put("Templates/PredictionDot", plain_template("PredictionDot", [{"$type": "Vitrel.Gameplay.PredictionDot"}], children=[
        sprite_child("Dot", "Circle", (0.6, 0.6), {"r": 1, "g": 1, "b": 1, "a": 0.7}, order=3)]))
    put("Templates/Guster", plain_template("Guster", children=[sprite_child("Cone", "SoftGlow", (8, 8), colour(4, 0.5))]))
    put("Templates/Vortex", plain_template("Vortex", children=[sprite_child("Ring", "Ring", (8, 8), colour(6, 0.5))]))
    # The marker's material is its own, so a fight may change how it is
    # drawn (the flower sets its depth test) through the changer.
    marker_ring = sprite_child("Ring", "Ring", (6, 6), colour(0), order=4)
    marker_ring["components"][0]["sharedMaterial"] = ref(f"{BASE}/Materials/TargetVisual")
    put("Templates/TargetVisual", plain_template("TargetVisual", [
        {"$type": "Vitrel.MaterialsPropertiesChanger", "_materials": [ref(f"{BASE}/Materials/TargetVisual")]}],
        children=[marker_ring]))
    put("Templates/ShardImpact", plain_template("ShardImpact", burst(colour(4), 6, (0.2, 0.5))))
    put("Templates/ShardStormImpact", plain_template("ShardStormImpact", burst(colour(5), 10, (0.3, 0.8))))
    for name, value in EFFECTS:
        put(f"Templates/Effects/{name}", plain_template(name, burst(colour(value), 8 + value % 3 * 4)))

    put("Physics/Bounce", {"$type": "PhysicsMaterial2D", "friction": 0, "bounciness": 1})
    put("Physics/JointedBrick", {"$type": "PhysicsMaterial2D", "friction": 1, "bounciness": 1})
    for path, asset in looks().items():
        put(path, asset)
    put("Materials/BatPlayer0", {"$type": "Material", "shader": "Vitrel/Sprite",
                                 "colors": dictionary([("_Color", colour(5))])})
    put("Materials/BatPlayer1", {"$type": "Material", "shader": "Vitrel/Sprite",
                                 "colors": dictionary([("_Color", colour(1))])})

    # The tables.
    # The brick table's own fields; the tuning comes from the brick templates
    # of the multiverse file through the import tool.
    put("Resources/Bricks", {
        "$type": "Vitrel.Gameplay.BricksResources",
        "_bricks": dictionary([(n, {k: v for k, v in brick_tuning(n, v).items() if k in BRICK_OWN_FIELDS})
                               for n, v in BRICKS]),
        "_guster": ref(f"{BASE}/Templates/Guster"), "_vortex": ref(f"{BASE}/Templates/Vortex"),
        "_targetVisual": ref(f"{BASE}/Templates/TargetVisual")})
    put("Resources/Balls", {
        "$type": "Vitrel.Gameplay.GameEntitiesBallsResources",
        "balls": dictionary([(n, {"GameEntityMono": ref(f"{BASE}/Templates/Balls/{n}"),
                                  "GravityMagnitude": 20 if n == "Node_BonusBall_001" else 0}) for n, _ in BALLS])})
    put("Resources/Fragments", {
        "$type": "Vitrel.Gameplay.FragmentsResources",
        "_fragmentData": {"_prefab": ref(f"{BASE}/Templates/Fragment"), "_power": 1,
                          "m_spawnRandomRotationSpeedMin": 0, "m_spawnRandomRotationSpeedMax": 50},
        "_shardPrefab": ref(f"{BASE}/Templates/Shard"), "_shardStormPrefab": ref(f"{BASE}/Templates/ShardStorm"),
        "_shardImpact": ref(f"{BASE}/Templates/ShardImpact"),
        "_shardStormImpact": ref(f"{BASE}/Templates/ShardStormImpact")})
    put("Resources/Bats", {
        "$type": "Vitrel.Gameplay.BatsResources", "Prefab": ref(f"{BASE}/Templates/Bat"),
        "_playerColorMaterial0": ref(f"{BASE}/Materials/BatPlayer0"),
        "_playerColorMaterial1": ref(f"{BASE}/Materials/BatPlayer1"),
        "_player1Color": colour(5), "_player2Color": colour(1)})
    put("Resources/WallsPits", {
        "$type": "Vitrel.Gameplay.WallsPitsResources",
        "_wallsPrefabs": dictionary([(n, ref(f"{BASE}/Templates/Walls/{n}")) for n, _ in WALLS]),
        "_pits": dictionary([(n, pit_data(n, v)) for n, v in PITS])})
    put("Resources/Powerups", {
        "$type": "Vitrel.Gameplay.PowerupsResources",
        "_powerups": dictionary([(n, {"$type": "Vitrel.Gameplay.PowerupData",
                                      "Prefab": ref(f"{BASE}/Templates/Powerups/{n}"), "GravityMagnitude": 15,
                                      "Label": POWERUP_LABELS[n]}) for n, _ in POWERUPS])})
    put("Resources/GameEntitiesResources", {
        "$type": "Vitrel.Gameplay.GameEntitiesResources",
        **{k: ref(f"{BASE}/Resources/{f}") for k, f in (
            ("BricksResources", "Bricks"), ("BallsResources", "Balls"), ("FragmentsResources", "Fragments"),
            ("BatsResources", "Bats"), ("WallsPitsResources", "WallsPits"), ("PowerupsResources", "Powerups"))},
        "PredictionDot": ref(f"{BASE}/Templates/PredictionDot")})
    put("Resources/Effects", {
        "$type": "Vitrel.Gameplay.EffectsResources",
        "ResourceDictionary": dictionary([(n, ref(f"{BASE}/Templates/Effects/{n}")) for n, _ in EFFECTS])})
    put("Resources/GameplaySettings", {
        "$type": "Vitrel.Gameplay.GameplaySettings",
        "_typesCapacities": dictionary([(n, CAPACITIES.get(n, 3)) for n, _ in EFFECTS])})

    # Worlds and waves: the level editor's sources, and the shells the import
    # tool fills with the titles, levels and waves it reads from them.
    story = [story_world(world) for world in range(10)]
    modes = [mode_world(mode, section, world_name, music, title)
             for _, mode, section, world_name, music, title in MODE_WORLDS]
    fixture = fixture_world()
    for world, asset in enumerate(story):
        put("Worlds/World%02d" % world, world_shell(asset))
    worlds = {"$type": "Vitrel.Gameplay.WorldsData", "_multiverse": None,
              "_worlds": [ref(f"{BASE}/Worlds/World%02d" % w) for w in range(10)], "forceRevalidate": False}
    for (field, mode, *_), asset in zip(MODE_WORLDS, modes):
        put("Worlds/" + mode, world_shell(asset))
        worlds[field] = ref(f"{BASE}/Worlds/{mode}")
    put("Worlds/WorldsData", worlds)
    # The fixture world is test content, not a world of the game: written
    # here whole. Its spinning part's hinge starts with the motor off and
    # its brick switches it on at the level's start, which a level file
    # cannot say (a file's motor hinge is on from the start).
    put("Worlds/Fixture", fixture)
    put("Worlds/EndlessWaves", {
        "$type": "Vitrel.Gameplay.EndlessWaves", "_multiverse": None, "_waves": [],
        "_warmupWaves": WARMUP_WAVES, "_forceRevalidate": False})
    sources = {}
    authoring.multiverse(
        [("World%02d" % i, asset["_title"], asset["_levelDatas"]) for i, asset in enumerate(story)] +
        [(mode, asset["_title"], asset["_levelDatas"]) for (_, mode, *_), asset in zip(MODE_WORLDS, modes)],
        [brick_tuning(n, v) for n, v in BRICKS], dict(VOCAB["PARTICLES"]), WAVES, sources)
    authoring.rumble_file(sources)

    put("GameplayResources", {
        "$type": "Vitrel.Gameplay.GameplayResources",
        "GameEntitiesResources": ref(f"{BASE}/Resources/GameEntitiesResources"),
        "ParticlesResources": ref(f"{BASE}/Resources/Effects"),
        "WorldMonoPrefab": ref("World/WorldMono"),
        "LevelMonoPrefab": ref("World/LevelMono"),
        "Worlds": ref(f"{BASE}/Worlds/WorldsData"),
        "EndlessWaves": ref(f"{BASE}/Worlds/EndlessWaves"),
        "AudioController": ref("Audio/AudioControllerProvider"),
        "GameplaySettings": ref(f"{BASE}/Resources/GameplaySettings")})

    written = kept = 0
    for path, asset in sorted(files.items()):
        full = os.path.join(OUT, path + ".json")
        if ((path.startswith(SEEDS) and not rewrite_templates) or path in IMPORTED) and os.path.exists(full):
            kept += 1
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(dump(asset) + "\n")
        written += 1
    print("wrote %d files under %s, kept %d seeds" % (written, os.path.relpath(OUT, ROOT), kept))
    count = authoring.write(AUTHORING, sources)
    print("wrote %d files under %s; import them with the vitrel_import_content target" % (
        count, os.path.relpath(AUTHORING, ROOT)))


def dump(value, indent=0, width=150):
    """JSON that keeps small values on one line and opens larger ones."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        items = [inner + json.dumps(k) + ": " + dump(v, indent + 2, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dump(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


if __name__ == "__main__":
    write_all("--templates" in sys.argv[1:])
