"""Electric Avenue's boss level and bricks: a body hovering over the pit,
powered by four plugs that sit in four sockets along the top of the arena,
each plug hanging on a short cable of hinged links from its socket, and the
beam the body fires at the bat: their tuning, looks and animators, and the
boss level (world 4 and boss-rush round 5). Imported by
make_gameplay_content.py, which hands in its own helpers (`h`, and `m`
for the level, found from the level class).

Plugs and sockets pair by name ("plug1" with "socket1" ...). A plug's
cable is the first brick whose hinge holds it, so each cable runs from its
socket to its plug: socket -> link -> link -> link -> plug, and the plug is
also locked to its socket 8 units below the socket's centre."""
import sys

BODY, PLUG, LOOSE_PLUG, SOCKET, CABLE, BEAM = ("Node_ElectricAvenue_%03d" % i for i in range(1, 7))
NAMES = (BODY, PLUG, LOOSE_PLUG, SOCKET, CABLE, BEAM)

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
SHIELD_SIZE = (20, 14)


def owns(name):
    return name in NAMES


def module(level_class):
    return sys.modules[level_class.__module__]


def tuning(name):
    """The fight's brick data over the generic boss part's. The body is the
    only objective; its shield is its damage modifiers at 0, which the fight
    lifts while every plug is out. Nothing else of the rig can be hurt: a
    hit knocks a plug out, the rest ignores it."""
    if not owns(name):
        return {}
    mass, linear, angular = BODIES[name]
    return {
        "Mass": mass, "LinearDrag": linear, "AngularDrag": angular,
        "DamageModifierBall": 0.0, "DamageModifierShard": 0.0, "DamageModifierShardstorm": 0.0,
        "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0,
        "IsLevelObjective": name == BODY,
        "InitialHp": 240 if name == BODY else 10,
        "FragmentsCount": 8 if name == BODY else 0,
        "Points": 500 if name == BODY else 0,
        # The beam burns the bat it touches; the rest of the rig does not.
        "DamageAmount": 10 if name in (BODY, BEAM) else 0,
        "ParticlesType": "Node_Particle_007",
        "VortexModifier": 0.0, "GustModifier": 0.0, "GravityMagnitude": 0,
    }


def look(h, name, value):
    """The placeholder look of one brick of the rig."""
    if not owns(name):
        return None
    made = {"size": SIZES[name], "shape": "RoundedRect", "children": [], "layer": h.LAYER_BOSSES}
    if name == BODY:
        made["children"] = [
            h.sprite_child("Core", "Ring", (4, 4), h.colour(2), order=1),
            # The shield the plugs power, shrunk away while it is down.
            h.sprite_child("Shield", "Ring", SHIELD_SIZE, h.colour(4, 0.55), order=2),
        ]
        # The side the beam leaves from (the body faces down at rest).
        eye = h.sprite_child("Eye", "Circle", (2, 2), h.colour(0), order=2)
        eye["transform"]["localPosition"] = h.v3(0, -3)
        made["children"].append(eye)
        made["controller"] = "ElectricAvenueBodyAnimator"
    if name == BEAM:
        # The beam leaves the body downwards, from just under its rim.
        made["shape"] = "SoftGlow"
        made["offset"] = (0, -BEAM_START - SIZES[BEAM][1] / 2.0)
        made["controller"] = "ElectricAvenueBeamAnimator"
    return made


def looks(h):
    """The body's and the beam's animators. The body: the bricks' spawn
    states, a flinch when hurt and a swell and collapse as it dies on layer
    0; the shield dropping and coming back on layer 1. The beam: a thin
    charging line (also its spawn), the full ray, then a fade to nothing."""
    clip, scale = h.clip, h.scale_curves
    sx, sy = SHIELD_SIZE
    clips = {
        "ElectricAvenueDamage": clip(0.3, *scale("Visual", [(0, 1), (0.1, 0.85), (0.3, 1)])),
        "ElectricAvenueDestroy": clip(2.0, *scale("Visual", [(0, 1), (1.5, 1.3), (2.0, 0.2)])),
        "ElectricAvenueShieldDown": clip(0.4, ("Visual/Shield", "localScale.x", [(0, sx), (0.4, 0)]),
                                         ("Visual/Shield", "localScale.y", [(0, sy), (0.4, 0)])),
        "ElectricAvenueShieldUp": clip(0.4, ("Visual/Shield", "localScale.x", [(0, 0), (0.3, sx * 1.15), (0.4, sx)]),
                                       ("Visual/Shield", "localScale.y", [(0, 0), (0.3, sy * 1.15), (0.4, sy)])),
        "ElectricAvenueBeamSpawned": clip(1.0, ("Visual", "localScale.x", [(0, 0.1), (1.0, 0.35)])),
        "ElectricAvenueBeamLoop": clip(0.2, ("Visual", "localScale.x", [(0, 1), (0.1, 1.2), (0.2, 1)])),
        "ElectricAvenueBeamExpire": clip(0.7, ("Visual", "localScale.x", [(0, 1), (0.7, 0)])),
    }
    files = {f"Animation/Brick/{n}": c for n, c in clips.items()}

    def states(pairs):
        return [{"name": "Idle"}] + [{"name": state, "motion": h.ref(f"{h.BASE}/Animation/Brick/{motion}")}
                                     for state, motion in pairs]

    files["Animation/Brick/ElectricAvenueBodyAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": states(
            [(n, n) for n in h.BRICK_CLIPS] + [("Damage", "ElectricAvenueDamage"), ("Destroy", "ElectricAvenueDestroy")])},
        {"name": "Shield", "defaultWeight": 1.0, "defaultState": "Idle", "states": states(
            [("ShieldDown", "ElectricAvenueShieldDown"), ("ShieldUp", "ElectricAvenueShieldUp")])}]}
    files["Animation/Brick/ElectricAvenueBeamAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": states(
            [(n, "ElectricAvenueBeamSpawned") for n in h.BRICK_CLIPS + ("Spawned",)] +
            [("Loop", "ElectricAvenueBeamLoop"), ("Expire", "ElectricAvenueBeamExpire")])}]}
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
