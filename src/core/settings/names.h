/*
 * Gathers the fixed strings by which code refers to scenes, sorting layers, asset groups, asset
 * files and sprites, one namespace for each kind. A typical path starts with a group key from
 * AssetInfoKey, which finds an AssetInfo, whose directory is then joined to a file name from
 * AssetName. Everything here is a compile-time constant over a string literal, so nothing has to
 * be set up first and the views stay valid for the whole run. Matching goes by the value and its
 * letter case, and in several places the value differs from the name of its constant.
 */
#pragma once

#include <array>
#include <string_view>

namespace plinth {

namespace SceneName {
// The namespaces reuse some words, so qualify the names: SceneName::Home is only text, and the
// compiler accepts it wherever a layer, file or sprite name is expected.
inline constexpr std::string_view Cover = "Cover";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view Road = "Road";
}  // namespace SceneName

namespace SortingLayerName {
// The order of these declarations carries no depth; only the position in kAll below does. A new
// layer therefore needs both a constant here and a place in that list, whose size of 13 is deduced
// from its elements.
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view Terrain = "Terrain";
inline constexpr std::string_view Surface = "Surface";
inline constexpr std::string_view Shadow = "Shadow";
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view DefaultFX = "DefaultFX";
inline constexpr std::string_view Air = "Air";
inline constexpr std::string_view Cloud = "Cloud";
// In kAll this comes after Cloud and before BelowUI, so it lies in front of the world layers and
// behind the three UI layers.
inline constexpr std::string_view HUD = "HUD";
inline constexpr std::string_view BelowUI = "BelowUI";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view AboveUI = "AboveUI";
// Last in kAll, at index 12, and so in front of every other layer, AboveUI included.
inline constexpr std::string_view DragObject = "DragObject";

/// From the back to the front.
inline constexpr std::array kAll{Background, Terrain, Surface, Shadow, Default, DefaultFX, Air,
                                 Cloud,      HUD,     BelowUI, UI,     AboveUI, DragObject};
}  // namespace SortingLayerName

/// The asset groups other than the unit atlases.
namespace AssetInfoKey {
// This is the key of a group, not a file: AssetInfoKey::AllTables is "AllTables", while
// AssetName::AllTables is "alltables.bytes". The two share a type, so mixing them up compiles and
// only fails to match at run time.
inline constexpr std::string_view AllTables = "AllTables";
inline constexpr std::string_view UiTextures = "UiTextures";
inline constexpr std::string_view CardTextures = "CardTextures";
inline constexpr std::string_view LevelAtlas = "LevelAtlas";
inline constexpr std::string_view Sounds = "Sounds";
inline constexpr std::string_view MiscTemplates = "MiscTemplates";
// The template groups are separate keys, so a template's name alone does not tell where it lives.
// A row of FXTableData, for example, carries its asset group in one column and the asset name in
// another.
inline constexpr std::string_view FXTemplates = "FXTemplates";
inline constexpr std::string_view ProjectileTemplates = "ProjectileTemplates";
inline constexpr std::string_view UnitTemplates = "UnitTemplates";
}  // namespace AssetInfoKey

/// The files that the code asks for: data and sheets, interface sounds, object templates.
namespace AssetName {
// The extension is part of the value, because an asset's path is its group's AssetDirectory
// followed directly by the file name.
inline constexpr std::string_view AllTables = "alltables.bytes";
inline constexpr std::string_view UISheet = "UISheet.png";
inline constexpr std::string_view MiniSheet = "MiniSheet.png";
inline constexpr std::string_view StatueSheet = "StatueSheet.png";
// This name and the next differ in a single character, D0 against D8, so take care when editing or
// searching for either.
inline constexpr std::string_view UnitMoveD0Sheet = "UnitMoveD0Sheet.png";
inline constexpr std::string_view UnitMoveD8Sheet = "UnitMoveD8Sheet.png";

// The interface sounds keep their .wav ending, unlike the object templates further down, which are
// named without one.
inline constexpr std::string_view UI_battle_lose = "UI_battle_lose.wav";
inline constexpr std::string_view UI_battle_win = "UI_battle_win.wav";
inline constexpr std::string_view UI_bubble = "UI_bubble.wav";
inline constexpr std::string_view UI_card_drag = "UI_card_drag.wav";
inline constexpr std::string_view UI_card_levelup = "UI_card_levelup.wav";
inline constexpr std::string_view UI_card_placed = "UI_card_placed.wav";
inline constexpr std::string_view UI_card_restore = "UI_card_restore.wav";
inline constexpr std::string_view UI_card_swallow = "UI_card_swallow.wav";
inline constexpr std::string_view UI_click = "UI_click.wav";
inline constexpr std::string_view UI_error = "UI_error.wav";
inline constexpr std::string_view UI_round_switch = "UI_round_switch.wav";
inline constexpr std::string_view UI_switch = "UI_switch.wav";
inline constexpr std::string_view UI_medal01 = "UI_medal01.wav";
inline constexpr std::string_view UI_medal02 = "UI_medal02.wav";
inline constexpr std::string_view UI_medal03 = "UI_medal03.wav";
inline constexpr std::string_view UI_decompose = "UI_decompose.wav";

// The value is all lower case although the constant is not. String views compare byte by byte, so
// "FloatingHint" would not equal it.
inline constexpr std::string_view FloatingHint = "floatinghint";
inline constexpr std::string_view ShopPopup = "ShopPopup";
inline constexpr std::string_view GameOptionsPopup = "GameOptionsPopup";
inline constexpr std::string_view HandbookPopup = "HandbookPopup";
inline constexpr std::string_view GameStatsPopup = "GameStatsPopup";
inline constexpr std::string_view BattleRecordsPopup = "BattleRecordsPopup";
inline constexpr std::string_view PracticesPopup = "PracticesPopup";
inline constexpr std::string_view AchievementsPopup = "AchievementsPopup";
inline constexpr std::string_view UnlockedCardPopup = "UnlockedCardPopup";
inline constexpr std::string_view StandardHintPopup = "StandardHintPopup";
inline constexpr std::string_view BattleResult = "BattleResult";
inline constexpr std::string_view RewardInfoPopup = "RewardInfoPopup";
inline constexpr std::string_view LeaderboardPopup = "LeaderboardPopup";
// The ending "New" belongs to the value as well as to the constant, so renaming one does not
// rename the other.
inline constexpr std::string_view LadderInfoPopupNew = "LadderInfoPopupNew";
inline constexpr std::string_view LadderUpgradePage = "LadderUpgradePage";
inline constexpr std::string_view TutorialPage = "TutorialPage";
inline constexpr std::string_view OpenBoxPage = "OpenBoxPage";
inline constexpr std::string_view UnitStatue = "UnitStatue";
inline constexpr std::string_view Chess = "Chess";
inline constexpr std::string_view CardExtraHint = "CardExtraHint";
// From here to HudCrystalBarRed the values are all lower case. Deriving one from the spelling of
// its constant gives a different string: HudUnitBarBlue stands for "hudunitbarblue".
inline constexpr std::string_view HudFloatingDamage = "hudfloatingdamage";
inline constexpr std::string_view HudUnitBarBlue = "hudunitbarblue";
inline constexpr std::string_view HudUnitBarRed = "hudunitbarred";
inline constexpr std::string_view HudCrystalBarBlue = "hudcrystalbarblue";
inline constexpr std::string_view HudCrystalBarRed = "hudcrystalbarred";
inline constexpr std::string_view WaitingPopup = "WaitingPopup";
inline constexpr std::string_view CreditsPopup = "CreditsPopup";
inline constexpr std::string_view RenamePopup = "RenamePopup";
inline constexpr std::string_view UnitShadow = "unitshadow";
// The three bursts keep their capitals, unlike the lower-case "unitshadow" just above, so no
// single rule of case covers the templates.
inline constexpr std::string_view BurstFA = "BurstFA";
inline constexpr std::string_view BurstSPS = "BurstSPS";
inline constexpr std::string_view BurstSmokeSPS = "BurstSmokeSPS";
}  // namespace AssetName

/// Sprites of the interface sheets.
namespace SpriteName {
// Here the constant and the sprite differ in more than case: BoxLock is the sprite "IconLock" and
// BoxClock is "IconClock". Search for the value as well when looking for uses of a sprite.
inline constexpr std::string_view BoxLock = "IconLock";
inline constexpr std::string_view BoxClock = "IconClock";
inline constexpr std::string_view IconGem = "IconGem";
// The sprite is called "BoxStar", so a search of the sheet for "IconMedal" finds nothing under
// this constant.
inline constexpr std::string_view IconMedal = "BoxStar";
// The numbered gems drop the prefix and take a plural, "Gems1" and "Gems2", whereas the plain
// IconGem above keeps its own name as its value.
inline constexpr std::string_view IconGem1 = "Gems1";
inline constexpr std::string_view IconGem2 = "Gems2";
inline constexpr std::string_view ExtraIconAT = "At";
inline constexpr std::string_view ExtraIconHP = "Df";
inline constexpr std::string_view GateNormalButton = "GateNormalButton";
inline constexpr std::string_view GateSelectedButton = "GateSelectedButton";
inline constexpr std::string_view AttributeAttack = "AttributeAttack";
inline constexpr std::string_view AttributeHealth = "AttributeHealth";
inline constexpr std::string_view TileDefault = "TileDefault";
inline constexpr std::string_view TileDrag = "TileDrag";
inline constexpr std::string_view TileHold = "TileHold";
inline constexpr std::string_view TileOver = "TileOver";
inline constexpr std::string_view VideoWinTagBg = "VideoWinTagBg";
inline constexpr std::string_view VideoLoseTagBg = "VideoLoseTagBg";
inline constexpr std::string_view WinStreakRect1 = "WinStreakRect1";
inline constexpr std::string_view WinStreakRect2 = "WinStreakRect2";
// The gray variant is a sprite of its own, named by adding "Gray" to the plain one: "GradeFrame"
// becomes "GradeFrameGray". BattleResultTop below follows the same pattern.
inline constexpr std::string_view GradeFrame = "GradeFrame";
inline constexpr std::string_view GradeFrameGray = "GradeFrameGray";
inline constexpr std::string_view BattleResultTop = "BattleResultTop";
inline constexpr std::string_view BattleResultTopGray = "BattleResultTopGray";
inline constexpr std::string_view CheckboxTick = "CheckboxTick";
}  // namespace SpriteName

}  // namespace plinth
