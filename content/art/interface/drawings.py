"""The interface's drawings: the SVG files of pieces/, which share one palette and may use one another's parts.

A <use> may repaint what it shows. `data-swap="teal:violet #10535f:#452786"` exchanges a family of the palette's
gradients (teal, teal-face, teal-base, ...), a single gradient or a plain colour.
"""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

from kit import svg

KIT = sorted(Path(__file__).parent.glob("pieces/*.svg"))


def render(files):
    """The sprites of these files, which may be the kit's own or others that draw on it."""
    roots = {path: ET.parse(path).getroot() for path in [*KIT, *files]}
    by_id = {element.get("id"): element for root in roots.values() for element in root.iterfind(".//*[@id]")}
    for path, root in roots.items():
        for group in root.findall("*[@data-size]"):
            group.attrib.pop("transform", None)
            if path not in files:
                del group.attrib["data-size"]
    for root in roots.values():
        _inline_uses(root, by_id)
    return svg.render_sprites(*(ET.tostring(root, "unicode") for root in roots.values()))


def _inline_uses(element, by_id):
    for use in list(element.iter(f"{{{svg.SVG}}}use")):
        if "href" not in use.attrib:
            continue  # Already inlined on behalf of another.
        original = by_id[use.attrib.pop("href")[1:]]
        _inline_uses(original, by_id)
        swaps = dict(pair.split(":") for pair in use.attrib.pop("data-swap", "").split())
        drawing = ET.fromstring(_repainted(ET.tostring(original, "unicode"), swaps))
        del drawing.attrib["id"]
        use.tag = f"{{{svg.SVG}}}g"
        use.append(drawing)


def _repainted(text, swaps):
    def gradient(match):
        family, dash, shade = match[1].partition("-")
        return f"url(#{swaps.get(match[1]) or swaps.get(family, family) + dash + shade})"

    text = re.sub(r"url\(#([\w-]+)\)", gradient, text)
    return re.sub(r'(?<=")#[0-9a-f]+(?=")', lambda match: swaps.get(match[0], match[0]), text)
