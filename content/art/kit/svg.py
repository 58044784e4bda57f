"""Renders the sprites of SVG files.

A sprite is a top-level <g> with an id (its name) and these attributes, all in drawing units:

    data-size="w h"            its box, drawn from its own top-left corner; a transform on the group only
                               places it in the file, for viewing, and is ignored
    data-slice="l t r b"       nine-slice borders (optional)
    data-pivot="x y"           the pivot, from the top left (optional: the centre)
    data-scale="s"             pixels per drawing unit, on top of the caller's scale (optional)
"""

import copy
import io
import re
import subprocess
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from kit.sheet import Sprite

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)


def render(document, scale=1):
    """An SVG document, given as text, as an RGBA picture."""
    command = ["rsvg-convert", f"--zoom={scale}"]
    png = subprocess.run(command, input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_sprites(*sources, scale=1):
    """Every sprite of these files (paths, or SVG text). Each may refer to any id in any of the files."""
    roots = [ET.fromstring(source) if str(source).lstrip().startswith("<") else ET.parse(source).getroot()
             for source in sources]
    by_id = {element.get("id"): element for root in roots for element in root.iter() if element.get("id")}
    pieces = [(root, group) for root in roots for group in root if group.get("data-size")]
    for _, group in pieces:
        group.attrib.pop("transform", None)
    with ThreadPoolExecutor(3) as pool:
        return list(pool.map(lambda piece: _render_sprite(*piece, by_id, scale), pieces))


def _render_sprite(root, group, by_id, scale):
    def numbers(attribute):
        return [float(number) for number in group.get(attribute, "").split()]

    scale *= float(group.get("data-scale", 1))
    width, height = numbers("data-size")
    page = ET.Element(root.tag, root.attrib, viewBox=f"0 0 {width} {height}", preserveAspectRatio="none",
                      width=str(round(width * scale)), height=str(round(height * scale)))
    ET.SubElement(page, f"{{{SVG}}}defs").extend(_referred_to(group, by_id))
    page.append(copy.deepcopy(group))

    x, y = numbers("data-pivot") or (width / 2, height / 2)
    border = tuple(round(side * scale) for side in numbers("data-slice")) or None
    return Sprite(group.get("id"), render(ET.tostring(page, "unicode")), (x / width, 1 - y / height), border)


def _referred_to(group, by_id):
    """Everything that the group uses, however indirectly. The renderer would pass over a missing id in silence."""
    found, waiting = {}, [group]
    while waiting:
        for name in re.findall(r'(?:url\(|href=")#([\w-]+)', ET.tostring(waiting.pop(), "unicode")):
            if name not in by_id:
                raise KeyError(f"{group.get('id')} refers to #{name}, which is not defined")
            if name not in found:
                found[name] = by_id[name]
                waiting.append(by_id[name])
    return found.values()
