"""The snake's boss level: a head brick with a chain of body segments hanging
from it on hinges. Imported by make_gameplay_content.py."""


def snake_level(Level, kinds, wall, pit, **names):
    return Level(["..YXY..", "...Z..."], kinds, wall, pit, boss=True, **names)
