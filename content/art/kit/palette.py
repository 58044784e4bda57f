"""Shared colours: sRGB in hexadecimal, with a suffix for the finish (none: matte, m: metal, g: gloss, f: flat)."""

MATTE, METAL, GLOSS, FLAT = range(4)

STEEL, GOLD, IRON, BONE, WHITE = 'bcd2f0m', 'ffc42em', '6f7b9cm', 'fff3d6g', 'fffffff'
LEATHER, WOOD, BLUE, RED, MOUTH, INK = '8a4a2b', 'b5733c', '2f6df0', 'f23a3a', '7a1631', '25142ef'
