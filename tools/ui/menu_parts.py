"""What the menu screen scripts share: colours, rich-text labels with their
text binding, plain buttons that name their submit action, and the colour
sets of leaderboard rows."""
from ui_content import rect

WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}
FILL = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}



def text(name, ident, r, size, alignment, colour_=WHITE, key=None, binding_id=None, active=True, node_id=None):
    components = [{"$type": "Corvane.UI.SmartText", "$id": ident, "raycastTarget": False, "color": colour_,
                   "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": alignment}}]
    if key is not None or binding_id is not None:
        binding = {"$type": "Vitrel.UI.VitrelLocaliseSmartText"}
        if binding_id is not None:
            binding["$id"] = binding_id
        if key is not None:
            binding["m_key"] = key
        components.append(binding)
    node = {"name": name, "rectTransform": r, "components": components}
    if node_id is not None:
        node["$id"] = node_id
    if not active:
        node["active"] = False
    return node



def button(name, submit, label, r, first_id):
    image_id, button_id = first_id, first_id + 1
    return {"name": name, "$id": first_id + 3, "rectTransform": r,
            "components": [
                {"$type": "Image", "$id": image_id, "color": colour(0.3, 0.36, 0.62)},
                {"$type": "Button", "$id": button_id, "targetGraphic": {"$local": image_id},
                 "colors": {"normalColor": WHITE, "highlightedColor": colour(0.85, 0.9, 1),
                            "pressedColor": colour(0.6, 0.6, 0.7), "selectedColor": colour(1, 0.78, 0.25),
                            "fadeDuration": 0},
                 "navigation": {"mode": "None"}},
                {"$type": "Vitrel.UI.SelectableWidget", "m_navigation": {"Mode": "None"},
                 "m_selectable": {"$local": button_id}, "m_submitAction": submit}],
            "children": [text("Label", first_id + 2, FILL, 24, "MiddleCenter", key=label)]}



def colour_set(backing, rank, name, score):
    return {"Backing": backing, "Rank": rank, "Name": name, "Score": score}



def vertical_scroll_view(first_id, grid_fields, handler):
    """A masked vertical scroll view holding a scroll grid (ids first_id:
    scroll rect, +10 content, +20 grid) and the grid's focus handler."""
    scroll, content, grid = first_id, first_id + 10, first_id + 20
    return {"name": "View", "rectTransform": FILL,
            "components": [
                {"$type": "RectMask2D"},
                {"$type": "ScrollRect", "$id": scroll, "content": {"$local": content}, "horizontal": False,
                 "vertical": True, "movementType": "Clamped"},
                {"$type": "Corvane.UI.ScrollGridDragListener", "m_scrollGrid": {"$local": grid}},
                {"$type": "Corvane.UI.ScrollGridTransformChangeListener", "m_scrollGrid": {"$local": grid}}],
            "children": [
                {"name": "Content", "rectTransform": rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)) | {"$id": content}},
                {"name": "Grid", "rectTransform": FILL,
                 "components": [{"$type": "Corvane.UI.ScrollGrid", "$id": grid, "m_scrollRect": {"$local": scroll},
                                 **grid_fields}, handler]}]}



def selected_frame(ident, frame_colour=None):
    """The gold frame behind a focusable row, hidden until it has the focus."""
    return {"name": "SelectedState", "$id": ident, "active": False,
            "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (8, 8)),
            "components": [{"$type": "Image", "raycastTarget": False, "color": frame_colour or colour(1, 0.78, 0.25),
                            "sprite": {"$ref": "Placeholder/RoundedRect"}}]}


def row_backing():
    return {"name": "Backing", "rectTransform": FILL,
            "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.16, 0.18, 0.3),
                            "sprite": {"$ref": "Placeholder/RoundedRect"}}]}
