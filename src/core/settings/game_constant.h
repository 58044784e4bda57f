/*
 * Collects the fixed numbers for time, space, battle, boxes, cards, matches and sound in one
 * namespace. They are compile-time constants that any file can include without a second
 * definition. Several follow from others but are written as literals, so a change to one does not
 * carry over to its relatives; the comments below give those relations.
 */
#pragma once

#include <cstddef>

namespace plinth::GameConstant {

// Versions
inline constexpr int GAME_VERSION = 1;
inline constexpr int ASSET_VERSION = 52;

// Paths
inline constexpr char PATH_SEPARATOR = '/';

// Time
inline constexpr int GAME_FPS = 40;
// One second over GAME_FPS: 1 / 40 = 0.025. Both must change together. GAME_FPS is an int, so
// writing 1 / GAME_FPS in code would give 0.
inline constexpr float FRAME_TIME = 0.025f;

// Space
inline constexpr float PIXELS_PER_METER = 100;
inline constexpr int TILE_PIXELS_SIDE = 60;
// TILE_PIXELS_SIDE over PIXELS_PER_METER: 60 / 100 = 0.6.
inline constexpr float TILE_METER_SIDE = 0.6f;
// Three tile sides: 3 * 0.6 = 1.8. Six columns of this size span 10.8 and five rows span 9.
inline constexpr float GRID_SIZE = 1.8f;
inline constexpr int GRID_COLUMNS = 6;
inline constexpr int GRID_ROWS = 5;

// Battle
inline constexpr int STANDARD_DECAY_FRAMES = 0;
// Counted in frames, so its length in time depends on GAME_FPS: 80 / 40 = 2 seconds.
inline constexpr int STANDARD_DISMISS_FRAMES = 80;
inline constexpr float STANDARD_FLY_HEIGHT = 2;
inline constexpr float NEXUS_Z_ATTRACT = 3;
inline constexpr float STANDARD_GRAVITY = -0.025f;
inline constexpr float NEXUS_POWER_FACTOR = 0.5f;

// Battle camera
inline constexpr float BATTLE_CAMERA_ZOOM_IN = 10.8f;
inline constexpr float BATTLE_CAMERA_ZOOM_IN_X = 12.6f;
inline constexpr float BATTLE_CAMERA_ZOOM_OUT = 13.6f;
inline constexpr float BATTLE_CAMERA_ZOOM_OUT_X = 16.6f;
inline constexpr float BATTLE_CAMERA_RESIZE_DURATION = 3;

// Boxes
inline constexpr int OPEN_BOX_SECONDS_TO_GEM = 720;
inline constexpr int BOX_NUMBER_MAX = 4;
inline constexpr int BOX_MEDAL_MAX = 3;
inline constexpr int BIG_BOX_SERIAL = 5;
inline constexpr int GIFT_INTERVAL_HOURS = 8;
// In minutes, while OPEN_BOX_SECONDS_TO_GEM is in seconds and GIFT_INTERVAL_HOURS in hours.
// Convert before combining them: 30 minutes are 1800 seconds.
inline constexpr int ADVERTISE_REDUCE_MINUTE = 30;
/// The longest name that a player can choose, in bytes of UTF-8.
inline constexpr std::size_t USER_NAME_MAX_BYTES = 12;

// Decks and cards
inline constexpr int DECK_NUM = 3;
inline constexpr int DECK_CAPACITY = 12;
inline constexpr int CARD_ENTRY_MIN = 1001;
// With both ends in use, the range holds 1018 - 1001 + 1 = 18 entries.
inline constexpr int CARD_ENTRY_MAX = 1018;
inline constexpr int CARD_STAR_MIN = 1;
inline constexpr int CARD_STAR_MAX = 5;
inline constexpr int CARD_COST_MIN = 1;
inline constexpr int CARD_COST_MAX = 4;
inline constexpr int POWER_UNIT = 100;
inline constexpr int CARD_BLUE_SLOT_NUMBER = 40;
inline constexpr int CARD_ORANGE_SLOT_NUMBER = 72;
inline constexpr int FUSE_HINT_LEVEL = 3;

// Ladder and matches
inline constexpr int GRADE_MAX = 25;
inline constexpr float MATCH_POWER_START = 0.9f;
inline constexpr float MATCH_POWER_BOUND = 0.04f;
inline constexpr float MATCH_POWER_INCREASE = 0.033f;
inline constexpr int RECORD_NUMBER_MAX = 20;
inline constexpr int WIN_BOX_COUNT = 3;
inline constexpr int WIN_STREAK_MAX = 12;

// Sound priorities
inline constexpr int SOUND_PRIORITY_DEFAULT = 100;
inline constexpr int SOUND_PRIORITY_UNIT_BORN = 70;
inline constexpr int SOUND_PRIORITY_UNIT_ATTACK = 60;
inline constexpr int SOUND_PRIORITY_BATTLE_IMPACT = 50;
inline constexpr int SOUND_PRIORITY_UNIT_MOVE = 20;

}  // namespace plinth::GameConstant
