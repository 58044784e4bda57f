"""Bakes UISheet."""

from interface import drawings
from kit.sheet import write_sheet

# Every hue of the palette in smooth gradients: 256 colours would show bands.
write_sheet("textures/ui/UISheet.png", drawings.render(drawings.KIT), quantise=False)
