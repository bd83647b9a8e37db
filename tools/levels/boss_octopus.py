"""The octopus boss: its bricks' tuning and looks, the animator of its face,
head and body, and the boss level (world 2 and boss-rush round 3).
Imported by make_gameplay_content.py, which hands in its own helpers (`h`,
and the generator's module for the level, found from the level class).

The octopus floats on the left of its arena: a heavy head with the face
hinged under it (the face's joint holds the head, so the head is the first
brick its joints reach), two body parts hinged to the head, and four
tentacles spreading into the field. Each tentacle is an indestructible root
hinged to the head and nine segment bricks hinged one after another, each
joint on the brick nearer the head; the joints are limited to +-0.5 rad and
carry motors the fight switches on to make the tentacles writhe.

The fight moves the head between fixed points: it drifts between (-40, -20)
and (-50, 20) and strikes at (0, -10), in the bat's reach. It flees toward
(-110, 0), which lies beyond the arena's left wall (the playfield is 180 x
100 units about the origin): the head is stopped against that wall."""
import math
import sys

SEGMENT, ROOT, BODY_A, BODY_B, HEAD, FACE = ("Node_Octopus_%03d" % i for i in range(1, 7))
NAMES = (SEGMENT, ROOT, BODY_A, BODY_B, HEAD, FACE)

HEAD_AT = (-45, 0)
SIZES = {SEGMENT: (4.5, 3), ROOT: (4, 4), BODY_A: (10, 9), BODY_B: (9, 8), HEAD: (16, 14), FACE: (12, 6)}
FACE_OFFSET = (1, -10)
BODY_OFFSETS = {BODY_A: (-9, 5), BODY_B: (-5, 12)}
# The tentacles leave the head's rim at these angles (degrees from +x).
TENTACLE_ANGLES = (55, 30, 5, -20)
RIM = 10
SPACING = 4.5
SEGMENTS_PER_TENTACLE = 9  # and the root: ten bricks
LIMIT = 0.5  # radians
MOTOR_SPEED = 60  # degrees per second, reversed every 2 s by the fight
# mass, linear drag, angular drag. The head is heavy: the movers pull with
# at least 105000 (175000 to flee), which moves it at a few tens of units a
# second; the tentacles are light and trail after it.
BODIES = {SEGMENT: (1.0, 1.0, 2.0), ROOT: (2.0, 1.0, 2.0), BODY_A: (20.0, 1.0, 2.0), BODY_B: (20.0, 1.0, 2.0),
          HEAD: (1600.0, 2.0, 8.0), FACE: (30.0, 1.0, 2.0)}


def owns(name):
    return name in NAMES


def tuning(name):
    """Only the face is the objective and can be hurt to death; the
    segments break and grow back, the rest is indestructible. The body
    parts take no hurt from anything; the bat does not hurt the face."""
    if not owns(name):
        return {}
    mass, linear, angular = BODIES[name]
    made = {"Mass": mass, "LinearDrag": linear, "AngularDrag": angular, "GravityMagnitude": 0,
            "VortexModifier": 0.0, "GustModifier": 0.0, "ParticlesType": "Node_Particle_007",
            "IsLevelObjective": name == FACE, "DamageAmount": 10}
    if name == FACE:
        made.update({"InitialHp": 200, "FragmentsCount": 8, "Points": 500, "DamageModifierPaddle": 0.0,
                     "DamageModifierShardstorm": 1.0})
    elif name == SEGMENT:
        made.update({"InitialHp": 10, "FragmentsCount": 2, "Points": 50, "ParticlesType": "Node_Particle_004"})
    else:
        made.update({"InitialHp": 100, "FragmentsCount": 0, "Points": 0})
    return made


def look(h, name, value):
    if not owns(name):
        return None
    made = {"size": SIZES[name], "shape": "RoundedRect", "children": [], "layer": h.LAYER_BOSSES}
    if name == HEAD:
        made["shape"] = "Circle"
        made["controller"] = "OctopusAnimator"
        # A ring of spots over the mantle.
        for i, (sx, sy) in enumerate(((-3, 3), (2, 4), (-1, -1), (4, -2))):
            spot = h.sprite_child("Spot%d" % i, "Circle", (2.2, 2.2), h.colour(value + 5, 0.8), order=1)
            spot["transform"]["localPosition"] = h.v3(sx, sy)
            made["children"].append(spot)
    elif name == FACE:
        made["controller"] = "OctopusAnimator"
        eye, pupil = {"r": 0.95, "g": 0.95, "b": 0.85, "a": 1}, {"r": 0.05, "g": 0.05, "b": 0.1, "a": 1}
        for side in (1, -1):
            white = h.sprite_child("Eye", "Circle", (3, 3), eye, order=1)
            white["transform"]["localPosition"] = h.v3(side * 3, 0.5)
            dot = h.sprite_child("Pupil", "Circle", (1.4, 1.4), pupil, order=2)
            dot["transform"]["localPosition"] = h.v3(side * 3 + 0.5, 0)
            made["children"] += [white, dot]
    elif name in (BODY_A, BODY_B):
        made["shape"] = "Circle"
        made["controller"] = "OctopusAnimator"
    elif name == ROOT:
        made["shape"] = "Circle"
    else:
        # A sucker on each segment.
        made["children"].append(h.sprite_child("Sucker", "Ring", (1.6, 1.6), h.colour(value + 2, 0.9), order=1))
    return made


def looks(h):
    """The animator of the face, head and body parts: the bricks' spawn
    states on layer 0; on layer 1 "Death" (a shudder) and "Explode" (a
    swell), which the fight plays on all of them as the octopus dies."""
    clips = {
        "OctopusDeath": h.clip(2.0, ("Visual", "localEulerAngles.z",
                                     [(i * 0.125, 0 if i in (0, 16) else 6 if i % 2 else -6) for i in range(17)])),
        "OctopusExplode": h.clip(0.4, *h.scale_curves("Visual", [(0, 1), (0.4, 1.6)])),
    }
    files = {f"Animation/Brick/{name}": c for name, c in clips.items()}
    spawn = [{"name": "Idle"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/{n}")}
                                  for n in h.BRICK_CLIPS]
    fight = [{"name": "Empty"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/Octopus{n}")}
                                   for n in ("Death", "Explode")]
    files["Animation/Brick/OctopusAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn},
        {"name": "Octopus", "defaultWeight": 1.0, "defaultState": "Empty", "states": fight}]}
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def rig():
    """The bricks (kind, name, x, y, z rotation) and hinges (first index,
    second index, anchor x, y, limited, motor) in playfield units; indices
    count from 1 in the order of the bricks."""
    hx, hy = HEAD_AT
    bricks = [(FACE, "face", hx + FACE_OFFSET[0], hy + FACE_OFFSET[1], 0), (HEAD, "head", hx, hy, 0)]
    hinges = [(1, 2, hx + FACE_OFFSET[0], hy + FACE_OFFSET[1] + SIZES[FACE][1] / 2.0, True, False)]
    for kind, (dx, dy) in BODY_OFFSETS.items():
        bricks.append((kind, kind.lower(), hx + dx, hy + dy, 0))
        hinges.append((2, len(bricks), hx + dx / 2.0, hy + dy / 2.0, True, False))
    for number, angle in enumerate(TENTACLE_ANGLES, start=1):
        ux, uy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        chain = [2]
        points = [(hx + ux * (RIM - 3), hy + uy * (RIM - 3))]
        for i in range(SEGMENTS_PER_TENTACLE + 1):
            r = RIM + i * SPACING
            x, y = hx + ux * r, hy + uy * r
            kind = ROOT if i == 0 else SEGMENT
            bricks.append((kind, "tentacle%d_%d" % (number, i), round(x, 3), round(y, 3), angle))
            chain.append(len(bricks))
            points.append((x, y))
        for k, (a, b) in enumerate(zip(chain, chain[1:])):
            if k == 0:
                # The root hangs on the head without play.
                ax, ay = points[0]
                hinges.append((a, b, ax, ay, True, False))
                continue
            (px, py), (qx, qy) = points[k], points[k + 1]
            hinges.append((a, b, (px + qx) / 2.0, (py + qy) / 2.0, False, True))
    return bricks, hinges


def octopus_level(Level, kinds, wall, pit, **names):
    m = sys.modules[Level.__module__]

    class OctopusLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            bricks, hinges = rig()
            content["Bricks"] = [{"position": m.v3(x, y), "rotation": m.v3(0, 0, z), "Id": i, "Name": name,
                                  "BrickType": kind, "SpawnAnimTime": 1}
                                 for i, (kind, name, x, y, z) in enumerate(bricks, start=1)]
            joints = []
            for a, b, x, y, locked, motor in hinges:
                if locked:
                    joints.append(m.hinge_record(a, b, to_editor(x, y), 0.0, 0.0, True))
                else:
                    joints.append(m.hinge_record(a, b, to_editor(x, y), -LIMIT, LIMIT, True,
                                                 motor_speed=MOTOR_SPEED if motor else None))
            content["RevoluteJoints"] = joints
            content["DistanceJoints"] = []
            ex = [to_editor(x, y) for _, _, x, y, _ in bricks]
            content["ClearZoneStart"] = m.v2(min(p[0] for p in ex) - 60, min(p[1] for p in ex) - 40)
            content["ClearZoneEnd"] = m.v2(max(p[0] for p in ex) + 60, max(p[1] for p in ex) + 40)
            return content

    return OctopusLevel(["..X.."], kinds, wall, pit, boss=True, **names)
