"""Writes the level editor's sources under content/Authoring from the
generator's worlds, waves and brick tuning: one level file per level, the
multiverse file (a galaxy of the game's worlds, the brick templates and
the endless waves) and the rumble file.
The import tool (tools/authoring) turns them into the shipped levels, waves
and brick tuning; the generator writes nothing of those itself."""
import os
from xml.sax.saxutils import quoteattr

# Story worlds 0 to 9, then the mode worlds in this order: the import tool
# knows the same order.
GALAXY = "Vitrel"
LEVEL_EXTENSION = ".vitrel"


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of the importer's)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def number(value):
    """A decimal as the editor writes it: "." always, whole numbers bare."""
    value = round(float(value), 4)
    return str(int(value)) if value == int(value) else repr(value)


def word(flag):
    return "true" if flag else "false"


def element(name, text):
    return "<%s>%s</%s>" % (name, text, name)


def transform(position, rotation=0.0, scale=1.0):
    ex, ey = to_editor(position["x"], position["y"])
    return ("<transform>" + element("translation", number(ex) + " " + number(ey)) +
            element("rotation", number(rotation)) + element("scale", number(scale)) + "</transform>")


def instance(template, ident, name, position, rotation=0.0):
    return '  <Instance template=%s id="%d" name=%s>%s</Instance>' % (
        quoteattr(template), ident, quoteattr(name), transform(position, rotation))


def point(p):
    return number(p["x"]) + " " + number(p["y"])


def level_file(content):
    """One level's XML from its shipped record."""
    zone = [int(round(v)) for v in (content["ClearZoneStart"]["x"], content["ClearZoneStart"]["y"],
                                    content["ClearZoneEnd"]["x"], content["ClearZoneEnd"]["y"])]
    lines = ['<Level number_of_bricks_override="%d" use_boss_bar="%s" bonus_level="%s" clear_zone="%s">' % (
        content["_overrideBricksNumber"], word(content["_showBossBar"]), word(content["LevelPit"]["_isBonusLevel"]),
        " ".join(str(v) for v in zone))]
    lines.append(instance(content["LevelWall"]["_wallType"], 0, "Wall", content["LevelWall"]["position"]))
    lines.append(instance(content["LevelPit"]["_type"], 0, "Pit", content["LevelPit"]["position"]))
    motors = set()
    for brick in content["Bricks"]:
        lines.append(instance(brick["BrickType"], brick["Id"], brick["Name"], brick["position"],
                              brick.get("rotation", 0.0)))
        if brick.get("UseJointMotor"):
            motors.add(brick["Id"])
    for i, ball in enumerate(content["Balls"]):
        lines.append(instance(ball["_ballType"], 1000 + i, "BonusBall_%d" % (i + 1), ball["position"]))
    for joint in content["RevoluteJoints"]:
        # A brick that drives its hinge is marked by the hinge's motor.
        motor = joint["EnableMotor"] or joint["Instance1Id"] in motors
        lines.append('  <Joint type="REVOLUTE_JOINT" instance1_id="%d" instance2_id="%d" collideConnected="%s">%s</Joint>' % (
            joint["Instance1Id"], joint["Instance2Id"], word(joint["CollideConnected"]),
            element("anchorPoint", point(joint["AnchorPoint"])) + element("lower_angle", number(joint["LowerAngle"])) +
            element("upper_angle", number(joint["UpperAngle"])) + element("enable_limit", word(joint["EnableLimit"])) +
            element("motor_torque", "%d" % joint["MotorTorque"]) + element("motor_speed", "%d" % joint["MotorSpeed"]) +
            element("enable_motor", word(motor))))
    for joint in content["DistanceJoints"]:
        lines.append('  <Joint type="DISTANCE_JOINT" instance1_id="%d" instance2_id="%d" collideConnected="%s">%s</Joint>' % (
            joint["Instance1Id"], joint["Instance2Id"], word(joint["CollideConnected"]),
            element("anchorPoint1", point(joint["AnchorPoint1"])) + element("anchorPoint2", point(joint["AnchorPoint2"]))))
    lines.append("</Level>")
    return "\n".join(lines) + "\n"


def bracketed(label, prefix=""):
    return "[%s%s]" % (prefix, label) if label else ""


# Brick template objects: label -> (tuning field, kind).
BRICK_OBJECTS = [
    ("health", "InitialHp"), ("num_fragments", "FragmentsCount"), ("points", "Points"),
    ("particle_type", "ParticlesType"), ("ball_damage_modifier", "DamageModifierBall"),
    ("shard_damage_modifier", "DamageModifierShard"), ("shardstorm_damage_modifier", "DamageModifierShardstorm"),
    ("shockwave_damage_modifier", "DamageModifierShockwave"), ("paddle_damage_modifier", "DamageModifierPaddle"),
    ("damage", "DamageAmount"), ("gravity_force_magnitude", "GravityMagnitude"),
    ("vortex_modifier", "VortexModifier"), ("gust_modifier", "GustModifier"), ("level_objective", "IsLevelObjective"),
]


def brick_template(tuning, particle_values):
    objects = []
    for label, field in BRICK_OBJECTS:
        value = tuning[field]
        if field == "ParticlesType":
            text = str(particle_values[value])
        elif isinstance(value, bool):
            text = word(value)
        else:
            text = number(value)
        objects.append('      <Object label="%s">%s</Object>' % (label, text))
    return ("  <Template>\n    " + element("name", tuning["_name"]) + "\n    " + element("density", number(tuning["Mass"])) +
            "\n    " + element("linear_damping", number(tuning["LinearDrag"])) + "\n    " +
            element("angular_damping", number(tuning["AngularDrag"])) + "\n    <Attributes>\n" + "\n".join(objects) +
            "\n    </Attributes>\n  </Template>")


def galaxy(name, worlds, files):
    """worlds: [(folder, title, [level content])]; fills files with the level files."""
    lines = ["    <Galaxy name=%s>" % quoteattr(name)]
    for folder, title, levels in worlds:
        lines.append("      <World label=%s>" % quoteattr(bracketed(title)))
        for content in levels:
            filename = "Levels/%s/%s%s" % (folder, content["_name"], LEVEL_EXTENSION)
            files[filename] = level_file(content)
            lines.append("        <Level name=%s label=%s filename=%s/>" % (
                quoteattr(content["_name"]), quoteattr(bracketed(content["_label"], "ID_")), quoteattr(filename)))
        lines.append("      </World>")
    lines.append("    </Galaxy>")
    return lines


def multiverse(worlds, tunings, particle_values, waves, files):
    lines = ["<Multiverse>", "  <Universe>"]
    lines += galaxy(GALAXY, worlds, files)
    lines += ["  </Universe>", "<Templates>"]
    lines += [brick_template(t, particle_values) for t in tunings]
    lines += ["</Templates>", "<EndlessWaves>"]
    for name, label, length, minimum, sets in waves:
        lines.append('  <EndlessWave name=%s level_label=%s wave_length="%d" min_brick_number="%d" '
                     'time_out_sets="false" brick_sets="%s"/>' % (quoteattr(name), quoteattr(label), length, minimum,
                                                                 " ".join(str(s) for s in sets)))
    lines += ["</EndlessWaves>", "</Multiverse>"]
    files["Multiverse.xml"] = "\n".join(lines) + "\n"


def write(root, files):
    for path, text in sorted(files.items()):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return len(files)


# The rumble patterns at medium strength: file name, length in seconds, the
# low-frequency motor's start and end, the high-frequency motor's. Low and
# high strength scale the motors by these factors.
RUMBLES = [
    ("boss_damage", 0.25, (0.6, 0.0), (0.4, 0.0)),
    ("bat_brick_collision", 0.2, (0.5, 0.0), (0.3, 0.0)),
    ("ball_brick_collision", 0.1, (0.2, 0.0), (0.3, 0.0)),
    ("shard_storm", 3.0, (0.3, 0.5), (0.2, 0.6)),
    ("ball_lost", 0.5, (0.7, 0.0), (0.2, 0.0)),
    ("level_complete", 0.8, (0.2, 0.6), (0.4, 0.0)),
    ("bonus_ball_lost", 0.3, (0.3, 0.0), (0.1, 0.0)),
    ("bonus_ball_contact", 0.1, (0.1, 0.0), (0.3, 0.0)),
    ("ball_launch", 0.15, (0.3, 0.0), (0.2, 0.0)),
    ("bat_pickup_collision", 0.2, (0.2, 0.0), (0.5, 0.0)),
    ("bat_ball_collision", 0.1, (0.3, 0.0), (0.2, 0.0)),
    ("settings", 0.5, (0.5, 0.5), (0.5, 0.5)),
]
RUMBLE_STRENGTHS = (0.6, 1.0, 1.4)  # rows 1 to 3: low, medium, high


def rumble_file(files):
    lines = ["<rumble>", "<rumble_set><kel_rumble_patterns><entry><patterns>"]
    for name, length, low, high in RUMBLES:
        for index, factor in enumerate(RUMBLE_STRENGTHS, start=1):
            motors = "".join("<entry>" + element("strength", number(start * factor)) +
                             element("end_strength", number(end * factor)) + "</entry>" for start, end in (low, high))
            lines.append("  <entry>" + element("rumble_name", name) + element("duration", number(length)) +
                         element("index", str(index)) + "<actuator>" + motors + "</actuator></entry>")
    lines += ["</patterns></entry></kel_rumble_patterns></rumble_set>", "</rumble>"]
    files["Rumble.xml"] = "\n".join(lines) + "\n"
