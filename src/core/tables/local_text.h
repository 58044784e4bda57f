/*
 * Turns one list of name and key pairs into callable constants, so that interface code can ask for
 * a text by a checked name instead of a string. The list is a macro that takes another macro as
 * its argument and is expanded twice: first to define a Text for each pair, then to collect those
 * constants in kAll. Calling a constant passes its key to TableDataManager, and any arguments go
 * through FormatText as well. A new text therefore needs only one new row, with a backslash at the
 * end of every row but the last.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/text.h"
#include "core/tables/table_data_manager.h"

// clang-format off
#define PLINTH_LOCAL_TEXTS(TEXT) \
    TEXT(BLANKSPACE, "sk_blankspace") \
    TEXT(AND, "sk_and") \
    TEXT(OR, "sk_or") \
    TEXT(ADD, "sk_add") \
    TEXT(SUB, "sk_sub") \
    TEXT(MUL, "sk_mul") \
    TEXT(DIV, "sk_div") \
    TEXT(PERCENT, "sk_percent") \
    TEXT(DOUBLE_SUB, "sk_double_sub") \
    TEXT(CASH, "sk_cash") \
    TEXT(LANGUAGE_LABEL, "sk_language_label") \
    TEXT(TIME_SECOND, "sk_time_second") \
    TEXT(TIME_MINUTE, "sk_time_minute") \
    TEXT(TIME_HOUR, "sk_time_hour") \
    TEXT(TIME_DAY, "sk_time_day") \
    TEXT(GEM, "sk_gem") \
    TEXT(GEMS, "sk_gems") \
    TEXT(BOX, "sk_box") \
    TEXT(STATUE, "sk_statue") \
    TEXT(LEVEL, "sk_level") \
    TEXT(MAX_LEVEL, "sk_max_level") \
    TEXT(SHORT_LEVEL, "sk_short_level") \
    TEXT(MELEE, "sk_melee") \
    TEXT(RANGE, "sk_range") \
    TEXT(ROUND_NUMBER, "sk_round_number") \
    TEXT(X2_SPEED, "sk_x2_speed") \
    TEXT(HOLD_FOR_X2_SPEED, "sk_hold_for_x2_speed") \
    TEXT(READY_TO_FIGHT, "sk_ready_to_fight") \
    TEXT(CLICK_START, "sk_click_start") \
    TEXT(WORD_GRADE, "sk_word_grade") \
    TEXT(GRADE_N, "sk_grade_n") \
    TEXT(GRADE_WELCOME, "sk_grade_welcome") \
    TEXT(LADDER_CONQUERED, "sk_ladder_conquered") \
    TEXT(WINNING_STREAK, "sk_winning_streak") \
    TEXT(BOX_OTHER_UNLOCKING, "sk_box_other_unlocking") \
    TEXT(BOX_UNLOCK, "sk_box_unlock") \
    TEXT(BOX_UNLOCK_DIRECTLY, "sk_box_unlock_directly") \
    TEXT(BOX_OPEN, "sk_box_open") \
    TEXT(BOX_OPEN_DIRECTLY, "sk_box_open_directly") \
    TEXT(NOT_UNLOCKED, "sk_not_unlocked") \
    TEXT(UNLOCKED, "sk_unlocked") \
    TEXT(UNLOCK_NEED_GRADE, "sk_unlock_need_grade") \
    TEXT(UNLOCK_NEED_ACHIEVEMENT, "sk_unlock_need_achievement") \
    TEXT(UNLOCK_NEED_SHOPPING, "sk_unlock_need_shopping") \
    TEXT(STATISTIC_STATUES_TOTAL_NUMBER, "sk_statistic_statues_total_number") \
    TEXT(STATISTIC_STATUES_TOTAL_POWER, "sk_statistic_statues_total_power") \
    TEXT(STATISTIC_STATUES_AVG_STAR, "sk_statistic_statues_avg_star") \
    TEXT(STATISTIC_STATUES_AVG_LEVEL, "sk_statistic_statues_avg_level") \
    TEXT(STATISTIC_STATUES_FAVORITE, "sk_statistic_statues_favorite") \
    TEXT(STATISTIC_STATUES_EFFICIENT, "sk_statistic_statues_efficient") \
    TEXT(STATISTIC_BATTLE_TOTAL, "sk_statistic_battle_total") \
    TEXT(STATISTIC_BATTLE_WIN, "sk_statistic_battle_win") \
    TEXT(STATISTIC_BATTLE_NEXUS, "sk_statistic_battle_nexus") \
    TEXT(STATISTIC_BATTLE_WIN_PER, "sk_statistic_battle_win_per") \
    TEXT(STATISTIC_BATTLE_WIN_PER_20, "sk_statistic_battle_win_per_20") \
    TEXT(STATISTIC_BATTLE_MAX_STREAK, "sk_statistic_battle_max_streak") \
    TEXT(STATISTIC_BATTLE_TIME, "sk_statistic_battle_time") \
    TEXT(STATISTIC_BATTLE_TIME_AVG, "sk_statistic_battle_time_avg") \
    TEXT(STATISTIC_BATTLE_FASTEST, "sk_statistic_battle_fastest") \
    TEXT(STATISTIC_BATTLE_SLOWEST, "sk_statistic_battle_slowest") \
    TEXT(COMPLETED, "sk_completed") \
    TEXT(UNLOCK_STATUES, "sk_unlock_statues") \
    TEXT(WIN_STREAK_TIP, "sk_win_streak_tip") \
    TEXT(HINT_CANT_SWALLOW_SELF, "sk_hint_cant_swallow_self") \
    TEXT(HINT_STATUES_LEVEL_MAX, "sk_hint_statues_level_max") \
    TEXT(HINT_GEM_NOT_ENOUGH, "sk_hint_gem_not_enough") \
    TEXT(HINT_PURCHASE_FAILED, "sk_hint_purchase_failed") \
    TEXT(HINT_ENERGY_NOT_ENOUGH, "sk_hint_energy_not_enough") \
    TEXT(HINT_PRACTICE_NEED, "sk_hint_practice_need") \
    TEXT(HINT_EMPTY_CHESSBOARD, "sk_hint_empty_chessboard") \
    TEXT(HINT_IN_LESSON, "sk_hint_in_lesson") \
    TEXT(HINT_NICKNAME_TOO_SHORT, "sk_hint_nickname_too_short") \
    TEXT(HINT_NICKNAME_TOO_LONG, "sk_hint_nickname_too_long") \
    TEXT(ERROR_STATUES_UNLOCK_DUPLICATED, "sk_error_statues_unlock_duplicated") \
    TEXT(ERROR_STATUES_ID_DUPLICATED, "sk_error_statues_id_duplicated") \
    TEXT(ERROR_BOX_INDEX_DUPLICATED, "sk_error_box_index_duplicated") \
    TEXT(NEW_VERSION, "sk_new_version") \
    TEXT(FUSE_CONFIRM_TITLE, "sk_fuse_confirm_title") \
    TEXT(FUSE_CONFIRM_CONTENT, "sk_fuse_confirm_content") \
    TEXT(LEAVE_MATCH_TITLE, "sk_leave_match_title") \
    TEXT(LEAVE_MATCH_CONTENT, "sk_leave_match_content") \
    TEXT(LEVEL_UP_LIME, "sk_level_up_lime") \
    TEXT(EXTRA_WORD, "sk_extra_word") \
    TEXT(WORD_ENERGY, "sk_word_energy") \
    TEXT(WORD_POWER, "sk_word_power") \
    TEXT(WORD_NEXUS, "sk_word_nexus") \
    TEXT(WORD_HEALTH, "sk_word_health") \
    TEXT(WORD_DAMAGE, "sk_word_damage") \
    TEXT(WORD_MOVEMENTSPEED, "sk_word_movementspeed") \
    TEXT(WORD_ATTACKSPEED, "sk_word_attackspeed") \
    TEXT(WORD_VICTORY, "sk_word_victory") \
    TEXT(WORD_DEFEAT, "sk_word_defeat") \
    TEXT(TAP_TO_EDIT, "sk_tap_to_edit") \
    TEXT(WORD_LADDER, "sk_word_ladder") \
    TEXT(WORD_MATCH, "sk_word_match") \
    TEXT(EMPTY_SLOT, "sk_empty_slot") \
    TEXT(WORD_VERY_SLOW, "sk_word_very_slow") \
    TEXT(WORD_SLOW, "sk_word_slow") \
    TEXT(WORD_MEDIUM, "sk_word_medium") \
    TEXT(WORD_FAST, "sk_word_fast") \
    TEXT(WORD_VERY_FAST, "sk_word_very_fast") \
    TEXT(SERIES_FIGHT, "sk_series_fight") \
    TEXT(SOLO_FIGHT, "sk_solo_fight") \
    TEXT(WORD_HANDBOOK, "sk_word_handbook") \
    TEXT(PLAYER_STATS, "sk_player_stats") \
    TEXT(BATTLE_VIDEOS, "sk_battle_videos") \
    TEXT(WORD_PRACTICE, "sk_word_practice") \
    TEXT(WORD_ACHIEVEMENTS, "sk_word_achievements") \
    TEXT(WORD_OPTIONS, "sk_word_options") \
    TEXT(WORD_SHOP, "sk_word_shop") \
    TEXT(WORD_MUSIC, "sk_word_music") \
    TEXT(WORD_SOUND, "sk_word_sound") \
    TEXT(WORD_LANGUAGE, "sk_word_language") \
    TEXT(DAMAGE_FLOATING_TEXT, "sk_damage_floating_text") \
    TEXT(TAP_TO_OPEN, "sk_tap_to_open") \
    TEXT(WORD_OK, "sk_word_ok") \
    TEXT(WORD_YES, "sk_word_yes") \
    TEXT(WORD_NO, "sk_word_no") \
    TEXT(SKIP_N_MINUTES, "sk_skip_n_minutes") \
    TEXT(OUR_REPORT, "sk_our_report") \
    TEXT(ENEMY_REPORT, "sk_enemy_report") \
    TEXT(WORD_EXIT, "sk_word_exit") \
    TEXT(WORD_REPLAY, "sk_word_replay") \
    TEXT(WORD_NEXT, "sk_word_next") \
    TEXT(WIN_AND_LOSE, "sk_win_and_lose") \
    TEXT(WORD_FINISH, "sk_word_finish") \
    TEXT(WORD_LEADERBOARD, "sk_word_leaderboard") \
    TEXT(ENERGY_TIP, "sk_energy_tip") \
    TEXT(POWER_TIP, "sk_power_tip") \
    TEXT(NEXUS_TIP, "sk_nexus_tip") \
    TEXT(WORD_OVERVIEW, "sk_word_overview") \
    TEXT(WORD_BATTLE, "sk_word_battle") \
    TEXT(AD_FINISHED_TITLE, "sk_ad_finished_title") \
    TEXT(AD_FINISHED_CONTENT, "sk_ad_finished_content") \
    TEXT(WORD_SHARE, "sk_word_share") \
    TEXT(CLICK_TO_RECEIVE, "sk_click_to_receive") \
    TEXT(WORD_WHITE, "sk_word_white") \
    TEXT(WORD_BLUE, "sk_word_blue") \
    TEXT(WORD_ORANGE, "sl_word_orange") \
    TEXT(LEVEL_NUMBER, "sk_level_number") \
    TEXT(WIN_STREAK_BONUS, "sk_win_streak_bonus") \
    TEXT(WORD_BRONZE, "sk_word_bronze") \
    TEXT(WORD_SILVER, "sk_word_silver") \
    TEXT(WORD_GOLD, "sk_word_gold") \
    TEXT(WORD_PLATINUM, "sk_word_platinum") \
    TEXT(WORD_DIAMOND, "sk_word_diamond") \
    TEXT(WORD_CONGRATULATION, "sk_word_congratulation") \
    TEXT(TEAM1VSTEAM2_CONTENT, "sk_team1vsteam2_content") \
    TEXT(WORD_START, "sk_word_start") \
    TEXT(WORD_MATCHING_GAME, "sk_word_matching_game") \
    TEXT(WIN_STREAK_TIP2, "sk_win_streak_tip2") \
    TEXT(WORD_DUEL, "sk_word_duel") \
    TEXT(WORD_CHALLENGE, "sk_word_challenge") \
    TEXT(REPLAY_ENDS, "sk_replay_ends") \
    TEXT(WORD_CREDITS, "sk_word_credits") \
    TEXT(WORD_PURCHASED, "sk_word_purchased") \
    TEXT(WORD_RESTORE, "sk_word_restore") \
    TEXT(SAVE_FAILED_TITLE, "sk_save_failed_title") \
    TEXT(SAVE_FAILED_DISK_FULL, "sk_save_failed_disk_full") \
    TEXT(SAVE_FAILED_READ_ONLY, "sk_save_failed_read_only") \
    TEXT(SAVE_FAILED_OTHER, "sk_save_failed_other") \
    TEXT(RENAME_TITLE, "sk_rename_title") \
    TEXT(RENAME_PLACEHOLDER, "sk_rename_placeholder") \
    TEXT(RENAME_TIP, "sk_rename_tip") \
    TEXT(VERSION_LABEL, "sk_version_label") \
    TEXT(CAN_GET_N_STAR_STATUE, "sk_can_get_n_star_statue") \
    TEXT(ATTR_NAME_ATTACK, "sk_attr_name_attack") \
    TEXT(ATTR_NAME_SURVIVAL, "sk_attr_name_survival") \
    TEXT(ATTR_NAME_ABILITY, "sk_attr_name_ability") \
    TEXT(ATTR_NAME_DIFFICULTY, "sk_attr_name_difficulty") \
    TEXT(HINT_LEADERBOARD_FAILED, "sk_hint_leaderboard_failed") \
    TEXT(HINT_RENAME_FAILED, "sk_hint_rename_failed") \
    TEXT(DELETE_PROFILE_TITLE, "sk_delete_profile_title") \
    TEXT(DELETE_PROFILE_CONTENT, "sk_delete_profile_content") \
    TEXT(CREDITS_TEXT, "sk_credits_text") \
    TEXT(TARGETS_BUILDING, "sk_targets_building") \
    TEXT(TARGETS_GROUND_AND_AIR, "sk_targets_ground_and_air") \
    TEXT(TARGETS_AIR, "sk_targets_air") \
    TEXT(TARGETS_GROUND, "sk_targets_ground")
// clang-format on

/// The fixed texts of the interface, read afresh in the current language at every call:
/// `LocalText::WORD_OK()`, or with the placeholders filled, `LocalText::GRADE_N(3)`.
namespace plinth::LocalText {

// Holds only the key and never the translated words, which is why a constant made at compile time
// can follow a later change of language. Copies are cheap and behave the same: EntitySortLabelDict
// stores such objects as values, and each is translated when it is called, not when the dictionary
// is built. Keep the Text itself, not the string it returns, wherever a label has to outlive a
// language switch.
struct Text {
    // A view that does not own its characters. The constants below point at string literals, which
    // last for the whole run; a Text built by hand from a temporary string would be left dangling.
    // Look-ups use this value and not the name of the constant, so renaming a constant leaves its
    // translation untouched, while changing the key needs the same change in the text data.
    std::string_view key;

    // Chosen whenever there are no arguments, since a non-template overload wins over the template
    // below when both fit equally well. It skips FormatText, so a text with placeholders comes
    // back with them still unfilled. The result is a reference to a string that the caller does
    // not own: take a copy, as in std::string s = WORD_OK(), when the words must be kept beyond
    // the immediate use.
    const std::string& operator()() const { return TableDataManager::GetText(key); }

    // Unlike the overload above, this returns a new string that belongs to the caller, because the
    // filled-in text exists nowhere else. It is const, as it must be to be callable on the
    // constexpr constants. Arguments are taken by const reference and used only during the call,
    // so temporaries and literals are fine.
    template <class... Args>
    std::string operator()(const Args&... arguments) const {
        // The text is looked up first and then filled, so the placeholders are those of the
        // current language's wording. For GRADE_N(3) the key "sk_grade_n" is looked up and the 3
        // goes to FormatText with the text that was found. Nothing at compile time ties the number
        // or types of the arguments to the placeholders, so when a translation gains or loses one,
        // check the callers too.
        return FormatText(TableDataManager::GetText(key), arguments...);
    }
};

// Turns one row into one definition: TEXT(WORD_OK, "sk_word_ok") becomes inline constexpr Text
// WORD_OK{"sk_word_ok"}; with the semicolon supplied here, because the rows have no separator
// between them. Being inline, each constant is a single object shared by all the sources that
// include this header, instead of one copy for each.
#define PLINTH_DEFINE_TEXT(name, key) inline constexpr Text name{key};
// This expansion has to come before kAll, whose initialiser names the constants created here. Both
// follow the order of the list, so kAll[0] has the key "sk_blankspace", and moving a row changes
// its index but not its constant. In the second expansion each row ends in a comma; the one left
// over at the end is allowed in a braced initialiser, and the array's length is deduced from the
// rows. A name used twice in the list would fail to compile here as a redefinition.
PLINTH_LOCAL_TEXTS(PLINTH_DEFINE_TEXT)
#undef PLINTH_DEFINE_TEXT

#define PLINTH_LIST_TEXT(name, key) name,
inline constexpr std::array kAll{PLINTH_LOCAL_TEXTS(PLINTH_LIST_TEXT)};
#undef PLINTH_LIST_TEXT

}  // namespace plinth::LocalText

#undef PLINTH_LOCAL_TEXTS
