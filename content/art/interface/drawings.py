"""The interface's drawings: the SVG files of pieces/, which share one palette and may use one another's parts.

A <use> may repaint what it shows. `data-swap="teal:violet #10535f:#452786"` exchanges a family of the palette's
gradients (teal, teal-face, teal-base, ...), a single gradient or a plain colour.
"""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

from kit import svg

PIECES = Path(__file__).parent / "pieces"

# The statue views look these up in the statues' sheet. The badges serve other screens as well.
CARD_FRAMES = ("CardHolderWhite", "CardHolderBlue", "CardHolderOrange")
CARD_BADGES = ("At", "Df", "BandBlue", "BandOrange")


def render(wanted, more_files=()):
    """The sprites whose names `wanted` accepts, of the kit and of further files that draw on it."""
    roots = [ET.parse(path).getroot() for path in [*sorted(PIECES.glob("*.svg")), *more_files]]
    by_id = {element.get("id"): element for root in roots for element in root.iter() if element.get("id")}
    for root in roots:
        for group in root:
            if group.get("data-size"):
                group.attrib.pop("transform", None)
                if not wanted(group.get("id")):
                    del group.attrib["data-size"]
    for root in roots:
        _inline_uses(root, by_id)
    return svg.render_sprites(*(ET.tostring(root, "unicode") for root in roots))


def card_sprites():
    return render(lambda name: name in CARD_FRAMES + CARD_BADGES)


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
