#!/usr/bin/env python3
"""Writes the first-generation menu entry templates the view item factory
names (a plain entry, the same in the display font, and an option row with
previous and next arrows) and the factory asset. Run from anywhere; it
writes under content/Resources/UI."""
from ui_content import rect, write





def label(name, label_id, position, size, font_size, alignment="Center"):
    return {
        "name": name,
        "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), position, size),
        "components": [{"$type": "MeshTextLabel", "$id": label_id, "text": "", "fontSize": font_size,
                        "alignment": alignment, "raycastTarget": False}],
    }


def arrow(name, image_id, button_id, x):
    return {
        "name": name,
        "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, 0), (24, 24)),
        "components": [
            {"$type": "Image", "$id": image_id, "color": {"r": 1, "g": 0.85, "b": 0.4, "a": 1}},
            {"$type": "Button", "$id": button_id, "targetGraphic": {"$local": image_id},
             "navigation": {"mode": "None"}},
        ],
    }


def entry(name, font_size, option=False):
    children = [
        {
            "name": "IconHolder",
            "rectTransform": rect((0, 0.5), (0, 0.5), (0.5, 0.5), (20, 0), (28, 28)),
            "components": [],
            "children": [{"name": "Icon", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
                          "components": [{"$type": "Image", "$id": 10, "raycastTarget": False}]}],
        },
        label("Label", 20, (0, 0), (200, 32), font_size),
    ]
    item = {"$type": "Vitrel.UI.Components.OptionItem" if option else "Vitrel.UI.Components.MenuItem",
            "_icon": {"$local": 10}, "_label": {"$local": 20}}
    if option:
        children[1] = label("Label", 20, (-60, 0), (120, 32), font_size, "Left")
        children += [label("Value", 30, (70, 0), (80, 32), font_size), arrow("Prev", 40, 41, 22), arrow("Next", 50, 51, 118)]
        item.update({"_value": {"$local": 30}, "_prebBtn": {"$local": 41}, "_nextBtn": {"$local": 51}})
    return {
        "$type": "Template",
        "root": {
            "name": name,
            "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (260, 40)),
            "components": [{"$type": "Image", "color": {"r": 0.16, "g": 0.19, "b": 0.32, "a": 1}}, item],
            "children": children,
        },
    }




if __name__ == "__main__":
    write("Items/MenuItem.json", entry("MenuItem", 20))
    write("Items/MenuItemVitrelFont.json", entry("MenuItemVitrelFont", 24))
    write("Items/OptionItem.json", entry("OptionItem", 20, option=True))
    write("Data/UIViewItemFactory.json", {
        "$type": "Vitrel.UI.Data.UIViewItemFactory",
        "_menuItem": {"$ref": "UI/Items/MenuItem"},
        "_menuItemVitrelFont": {"$ref": "UI/Items/MenuItemVitrelFont"},
        "_optionItem": {"$ref": "UI/Items/OptionItem"},
    })
