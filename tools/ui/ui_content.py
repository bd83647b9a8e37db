"""What the UI content scripts share: rect transforms and writing an asset
as JSON under content/Resources/UI."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources", "UI")


def rect(anchor_min, anchor_max, pivot, position, size):
    return {
        "anchorMin": {"x": anchor_min[0], "y": anchor_min[1]},
        "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
        "pivot": {"x": pivot[0], "y": pivot[1]},
        "anchoredPosition": {"x": position[0], "y": position[1]},
        "sizeDelta": {"x": size[0], "y": size[1]},
    }


def write(path, value):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def write_sprite(folder, name, img):
    """A picture (rows of RGBA tuples, bottom row first) as folder/name +
    "Texture.png" under content/Resources/UI, with its sprite asset beside it."""
    from make_inline_images import write_png
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    write_png(os.path.join(ROOT, folder, name + "Texture.png"), img)
    write(folder + name + ".json", {"$type": "Sprite", "texture": {"$ref": "UI/" + folder + name + "Texture"},
                                    "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100})
