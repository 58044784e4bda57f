"""Bakes BootSheet and the window's icon."""

from pathlib import Path

from interface import drawings
from kit.sheet import BAKED, save_png, write_sheet


def main():
    files = sorted(Path(__file__).parent.glob("*.svg"))
    sprites = {sprite.name: sprite for sprite in drawings.render(files)}
    save_png(BAKED / "boot" / "WindowIcon.png", sprites.pop("WindowIcon").image, quantise=False)
    write_sheet("boot/BootSheet.png", sprites.values(), quantise=False)


if __name__ == "__main__":
    main()
