"""The interface: wood, marble and small bells, tuned to the home music's D major."""

from functools import partial

import score
from foley import blade, bubble, chime, chimes, clack, clang, knock, note, puff, rubble, shards, thud, whoosh
from synth import RATE, after, decay, mix, noise, normalised, room, series, swell, tone


def fanfare(title, seconds):
    """A tune of jingles.abc, faded out by this time."""
    sound = normalised(score.play(score.tunes("jingles.abc")[title], RATE).mean(axis=1))
    envelope = swell(seconds, 0.6)
    envelope[: envelope.argmax()] = 1
    return mix(sound, envelope * 0)[: len(envelope)] * envelope


def buzz(name):
    return mix(tone(0.2, note(name), (1, 0.3, 0.6, 0.1, 0.3)) * decay(0.2, 0.006), 0.6 * knock(note(name) * 2))


def medal(notes):
    return room(mix(0.5 * clang(1500, 0.12), 0.4 * thud(0.1, 170), chimes(notes, 0.06, 0.6)), 0.4)


TOUCHES = {
    "UI_click": lambda: mix(knock(note("A5"), 0.07), 0.5 * bubble(440, 0.05)),
    "UI_switch": lambda: room(mix(0.4 * whoosh(0.14, 2200), knock(note("D5")), after(0.07, knock(note("A5")))), 0.15),
    "UI_bubble": lambda: room(mix(bubble(420, 0.11), after(0.05, 0.35 * bubble(840))), 0.15),
    "UI_card_drag": lambda: mix(0.6 * clack(900, 0.04), 0.6 * whoosh(0.16, 1800), after(0.03, bubble(330, 0.13))),
    "UI_card_placed": lambda: room(mix(thud(0.16, 130), 0.9 * clack(620, 0.1), after(0.04, 0.2 * rubble(0.1, 5))), 0.2),
    "UI_card_restore": lambda: mix(0.5 * whoosh(0.2, 1400, 0.3), tone(0.16, [700, 330], (1, 0.2)) * decay(0.16, 0.01),
                                   after(0.13, 0.6 * knock(note("D4")))),
    "UI_error": lambda: room(series(0.12, [buzz("A3"), buzz("D#3")]), 0.15),
}

REWARDS = {
    "UI_card_swallow": lambda: room(mix(0.6 * whoosh(0.18, 1500, 0.7), series(0.04, map(bubble, (250, 330, 440))),
                                        after(0.12, mix(0.6 * thud(0.18, 120), chimes("D5 A5 D6", 0.04))))),
    "UI_decompose": lambda: room(mix(thud(0.2, 110), clack(500, 0.12), 0.8 * rubble(0.4, 26),
                                     0.25 * noise(0.6, [1500, 7000], 0.7) * swell(0.6),
                                     after(0.2, 0.5 * chimes("A5 D6 F#6 A6", 0.06, 0.35)))),
    "UI_medal01": partial(medal, "A5 D6"),
    "UI_medal02": partial(medal, "D6 F#6"),
    "UI_medal03": partial(medal, "D6 F#6 A6 D7"),
    "UI_card_levelup": lambda: mix(fanfare("LevelUp", 1.4), after(0.3, 0.12 * shards(0.6, 14)),
                                   after(0.3, 0.3 * chime("D7", 0.8))),
    "UI_round_switch": lambda: mix(fanfare("Round", 1.2), 0.3 * whoosh(0.35, 1200)),
    "UI_battle_win": partial(fanfare, "Win", 2.8),
    "UI_battle_lose": partial(fanfare, "Lose", 2.7),
    "EnterBattle": lambda: mix(fanfare("Enter", 1.7), 0.35 * blade(1900, 0.5), 0.3 * puff(0.3, 300)),
}


def clips():
    yield from ((name, -19, make) for name, make in TOUCHES.items())
    yield from ((name, -14, make) for name, make in REWARDS.items())
