"""Electric Avenue's boss level and bricks: a body hovering over the pit,
powered by four plugs that sit in four sockets along the top of the arena,
each plug hanging on a short cable of hinged links from its socket, and the
beam the body fires at the bat. Imported by make_gameplay_content.py, which
hands over its own helpers (the namespace `m`), so this module repeats none
of them.

Plugs and sockets pair by name ("plug1" with "socket1" ...). A plug's
cable is the first brick whose hinge holds it, so each cable runs from its
socket to its plug: socket -> link -> link -> link -> plug, and the plug is
also locked to its socket 8 units below the socket's centre."""
import sys

BODY, PLUG, LOOSE_PLUG, SOCKET, CABLE, BEAM = ("Node_ElectricAvenue_%03d" % i for i in range(1, 7))
NAMES = (BODY, PLUG, LOOSE_PLUG, SOCKET, CABLE, BEAM)
FOLDER = "Bosses/ElectricAvenue"

SOCKET_XS = (-60, -20, 20, 60)
SOCKET_Y = 30
SOCKET_DEPTH = 8  # a plugged plug sits this far below its socket's centre
BODY_START = (0, 0)
# The cable's links beside the plug, relative to the socket: it loops out to
# the socket's side and back in under the plug.
CABLE_LINKS = ((7, -2), (9, -8), (6, -13))

# Sizes of the bodies (x, y).
SIZES = {BODY: (14, 8), PLUG: (4, 4), LOOSE_PLUG: (4, 4), SOCKET: (7, 3), CABLE: (2, 2), BEAM: (3, 28)}
# The beam starts just under the body's rim, so it never overlaps the body
# it hangs from, and stops short of the pit, which would swallow it.
BEAM_START = 5
# mass, linear drag, angular drag; no mass: kinematic. The body is heavy:
# its follow spring and its height hold are strong pulls, and it should
# drift after the bat rather than snap to it.
BODIES = {BODY: (40.0, 1.0, 5.0), PLUG: (0.5, 1.0, 1.0), LOOSE_PLUG: (0.5, 1.0, 1.0), SOCKET: (0.0, 0.0, 0.0),
          CABLE: (0.2, 1.0, 1.0), BEAM: (0.0, 0.0, 0.0)}
TINTS = {BODY: 5, PLUG: 1, LOOSE_PLUG: 0, SOCKET: 6, CABLE: 4, BEAM: 2}


def owns(name):
    return name in NAMES


def module(level_class):
    return sys.modules[level_class.__module__]


def tune(name, tuning):
    """The fight's brick data over the generic boss part's. The body is the
    only objective; its shield is its damage modifiers at 0, which the fight
    lifts while every plug is out. Nothing else of the rig can be hurt: a
    hit knocks a plug out, the rest ignores it."""
    if not owns(name):
        return tuning
    mass, linear, angular = BODIES[name]
    tuning = dict(tuning)
    tuning.update({
        "GameEntityMono": {"$ref": "Gameplay/%s/%s" % (FOLDER, name)},
        "Mass": mass, "LinearDrag": linear, "AngularDrag": angular,
        "DamageModifierBall": 0.0, "DamageModifierShard": 0.0, "DamageModifierShardstorm": 0.0,
        "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0,
        "IsLevelObjective": name == BODY,
        "InitialHp": 240 if name == BODY else 10,
        "FragmentsCount": 8 if name == BODY else 0,
        "Points": 500 if name == BODY else 0,
        # The beam burns the bat it touches; the rest of the rig does not.
        "DamageAmount": 10 if name in (BODY, BEAM) else 0,
    })
    return tuning


def template(m, name, tuning):
    """The placeholder look and body of one brick of the rig."""
    size = SIZES[name]
    if tuning["Mass"] <= 0.00001:
        rigidbody = m.body("Kinematic", 10000.0, tuning["LinearDrag"], tuning["AngularDrag"])
    else:
        rigidbody = m.body("Dynamic", tuning["Mass"], tuning["LinearDrag"], tuning["AngularDrag"])
    tint = m.colour(TINTS[name])
    collider = {"$type": "BoxCollider2D", "size": m.v2(*size)}
    parts = [m.sprite_child("Body", "RoundedRect", size, tint)]
    if name == BODY:
        parts.append(m.sprite_child("Core", "Ring", (4, 4), m.colour(2), order=1))
        # The shield the plugs power, shrunk away while it is down.
        parts.append(m.sprite_child("Shield", "Ring", (20, 14), m.colour(4, 0.55), order=2))
        # The side the beam leaves from (the body faces down at rest).
        eye = m.sprite_child("Eye", "Circle", (2, 2), m.colour(0), order=2)
        eye["transform"]["localPosition"] = m.v3(0, -3)
        parts.append(eye)
    if name == BEAM:
        # The beam leaves the body downwards.
        collider["offset"] = m.v2(0, -BEAM_START - size[1] / 2.0)
        beam = m.sprite_child("Ray", "SoftGlow", size, m.colour(2, 0.9), order=3)
        beam["transform"]["localPosition"] = m.v3(0, -BEAM_START - size[1] / 2.0)
        parts = [{"name": "Beam", "children": [beam]}]
    visual = {"name": "Visual", "children": parts}
    made = m.entity_template(name, m.LAYER_BOSSES, collider, visual, rigidbody)
    root = made["root"]
    damage = m.with_layer(m.damage_child("RoundedRect", size), m.LAYER_BOSSES)
    if name == BEAM:
        damage["transform"]["localPosition"] = m.v3(0, -BEAM_START - size[1] / 2.0)
    visual["children"].append(damage)
    root["components"][-1]["_damageableRenderer"] = {"$local": 41}
    controller = {BODY: "BodyAnimator", BEAM: "BeamAnimator"}.get(name)
    path = "Animation/Brick/BrickAnimator" if controller is None else FOLDER + "/Animation/" + controller
    root["components"].append({"$type": "Animator", "controller": m.ref("%s/%s" % (m.BASE, path))})
    if name == BODY:
        root["children"].append(m.with_layer({"name": "TargetPlace", "transform": {"localPosition": m.v3(0, 0, -1)},
                                              "components": [{"$type": "Vitrel.Gameplay.TargetVisualPlace"}]},
                                             m.LAYER_BOSSES))
    return made


def controller(m, name, layers):
    """An animator controller of several layers, each resting in "Idle";
    `layers` is [(layer name, {state: clip path})]."""
    return {"$type": "AnimatorController", "layers": [
        {"name": layer, "defaultState": "Idle",
         "states": [{"name": "Idle"}] + [{"name": s, "motion": m.ref("%s/%s/Animation/%s" % (m.BASE, FOLDER, c))}
                                         for s, c in states.items()]}
        for layer, states in layers]}


def animations(m):
    clip, scale = m.clip, m.scale_curves
    clips = {
        # The body: the shared zoom-in, a flinch when hurt, a swell and
        # collapse as it dies; the shield drops and comes back on its own layer.
        "BodySpawn": m.brick_clips()["Spawn"],
        "BodyFastSpawn": m.brick_clips()["FastSpawn"],
        "Damage": clip(0.3, *scale("Visual/Body", [(0, 1), (0.1, 0.85), (0.3, 1)])),
        "Destroy": clip(2.0, *scale("Visual/Body", [(0, 1), (1.5, 1.3), (2.0, 0.2)])),
        "ShieldDown": clip(0.4, *scale("Visual/Shield", [(0, 1), (0.4, 0)])),
        "ShieldUp": clip(0.4, *scale("Visual/Shield", [(0, 0), (0.3, 1.15), (0.4, 1)])),
        # The beam: a thin charging line, the full ray, then a fade to nothing.
        "BeamSpawned": clip(1.0, ("Visual/Beam", "localScale.x", [(0, 0.1), (1.0, 0.35)])),
        "BeamLoop": clip(0.2, ("Visual/Beam", "localScale.x", [(0, 1), (0.1, 1.2), (0.2, 1)])),
        "BeamExpire": clip(0.7, ("Visual/Beam", "localScale.x", [(0, 1), (0.7, 0)])),
    }
    files = {"%s/Animation/%s" % (FOLDER, n): c for n, c in clips.items()}
    files["%s/Animation/BodyAnimator" % FOLDER] = controller(m, "BodyAnimator", [
        ("Body", {"Spawn": "BodySpawn", "FastSpawn": "BodyFastSpawn", "Damage": "Damage", "Destroy": "Destroy"}),
        ("Shield", {"ShieldDown": "ShieldDown", "ShieldUp": "ShieldUp"})])
    # The brick's own spawn shows the charging line too.
    files["%s/Animation/BeamAnimator" % FOLDER] = controller(m, "BeamAnimator", [
        ("Beam", {"Spawn": "BeamSpawned", "FastSpawn": "BeamSpawned", "Spawned": "BeamSpawned",
                  "Loop": "BeamLoop", "Expire": "BeamExpire"})])
    return files


def assets(m):
    """Every file of the fight: templates of the six kinds and their looks.
    Written on every run, under a folder of their own."""
    files = {"%s/%s" % (FOLDER, name): template(m, name, tune(name, m.brick_tuning(name, value)))
             for name, value in m.BRICKS if owns(name)}
    files.update(animations(m))
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def rig():
    """The bricks (kind, name, x, y) and hinges (first index, second index,
    anchor x, y, locked) of the arena, in playfield units; indices count
    from 1 in the order of the bricks."""
    bricks = [(BODY, "body", BODY_START[0], BODY_START[1])]
    hinges = []
    for number, sx in enumerate(SOCKET_XS, start=1):
        side = 1 if sx < 0 else -1  # cables loop toward the middle
        socket = len(bricks) + 1
        bricks.append((SOCKET, "socket%d" % number, sx, SOCKET_Y))
        plug_y = SOCKET_Y - SOCKET_DEPTH
        links = [(sx + side * dx, SOCKET_Y + dy) for dx, dy in CABLE_LINKS]
        chain = [socket]
        for i, (lx, ly) in enumerate(links, start=1):
            bricks.append((CABLE, "cable%d_%d" % (number, i), lx, ly))
            chain.append(len(bricks))
        bricks.append((PLUG, "plug%d" % number, sx, plug_y))
        plug = len(bricks)
        chain.append(plug)
        points = [(sx, SOCKET_Y)] + links + [(sx, plug_y)]
        for (a, b), (p, q) in zip(zip(chain, chain[1:]), zip(points, points[1:])):
            hinges.append((a, b, (p[0] + q[0]) / 2.0, (p[1] + q[1]) / 2.0, False))
        # The plug locked in its socket.
        hinges.append((plug, socket, sx, plug_y, True))
    return bricks, hinges


def electric_avenue_level(Level, kinds, wall, pit, **names):
    m = module(Level)

    class ElectricAvenueLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            bricks, hinges = rig()
            content["Bricks"] = [{"position": m.v3(x, y), "Id": i, "Name": name, "BrickType": kind, "SpawnAnimTime": 1}
                                 for i, (kind, name, x, y) in enumerate(bricks, start=1)]
            content["RevoluteJoints"] = [
                m.hinge_record(a, b, to_editor(x, y), -3.2, 3.2, False) if not locked else
                m.hinge_record(a, b, to_editor(x, y), 0.0, 0.0, True)
                for a, b, x, y, locked in hinges]
            content["DistanceJoints"] = []
            ex = [to_editor(x, y) for _, _, x, y in bricks]
            content["ClearZoneStart"] = m.v2(min(p[0] for p in ex) - 60, min(p[1] for p in ex) - 40)
            content["ClearZoneEnd"] = m.v2(max(p[0] for p in ex) + 60, max(p[1] for p in ex) + 40)
            return content

    return ElectricAvenueLevel(["..X.."], kinds, wall, pit, boss=True, **names)
