"""Bakes BootSheet and the window's icon."""

from pathlib import Path

from interface import drawings
from kit.sheet import BAKED, save_png, write_sheet
from PIL import Image

HERE = Path(__file__).parent

# The statues that stand in each picture, from the back: key, the point under the base, and scale (below 0: mirrored).
STATUES = {
    "Cover": [("reddragon", 310, 1400, 1.55), ("treant", 850, 1400, -1.65), ("archer", 150, 1570, 1.0),
              ("berserker", 1000, 1570, -1.05), ("royalguard", 365, 1630, 1.15), ("firemage", 790, 1630, -1.2),
              ("wolf", 580, 1660, 1.0)],
    "LoadingDay": [("ogre", 265, 752, 1.6), ("knight", 745, 752, -1.6)],
    "LoadingDusk": [("tauren", 265, 752, 1.6), ("huntress", 750, 752, -1.4)],
    "LoadingNight": [("werewolf", 270, 752, 1.55), ("shaman", 745, 752, -1.45)],
}


def stand(picture, key, x, y, scale):
    statue = Image.open(HERE.parent / "figures" / "statues" / f"{key}.png")
    statue = statue.resize([round(side * abs(scale)) for side in statue.size], Image.LANCZOS)
    if scale < 0:
        statue = statue.transpose(Image.FLIP_LEFT_RIGHT)
    picture.alpha_composite(statue, (x - statue.width // 2, y - statue.height))


def main():
    sprites = {sprite.name: sprite for sprite in drawings.render(sorted(HERE.glob("*.svg")))}
    for name, statues in STATUES.items():
        for statue in statues:
            stand(sprites[name].image, *statue)
    save_png(BAKED / "boot" / "WindowIcon.png", sprites.pop("WindowIcon").image, quantise=False)
    write_sheet("boot/BootSheet.png", sprites.values(), quantise=False)


if __name__ == "__main__":
    main()
