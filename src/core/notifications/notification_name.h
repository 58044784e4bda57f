#pragma once

namespace plinth {

/// Everything that can be announced, with the type of its data where it has any.
enum class NotificationName {
    // The application
    NotifyLoadProfile,
    NotifySaveProfile,  ///< std::string: the key of the part to store
    NotifyDeleteProfile,
    NotifySceneJump,  ///< std::string
    NotifySceneLoad,  ///< std::string
    NotifyHint,       ///< NotifyHint
    NotifyError,      ///< std::string

    // Home and its menus
    NotifyMusic,
    NotifyStatueLevelUp,
    NotifyStatueNumber,
    NotifyPopupPush,  ///< float: the alpha of the mask
    NotifyPopupPop,   ///< int: the popups left
    NotifyBoxInfo,    ///< int: the slot
    NotifyBoxOpen,    ///< NotifyBoxOpen, posted or queued
    NotifyRefreshBoxs,
    NotifyAchievementsSignal,
    NotifyStartPurchase,
    NotifyCloseShop,

    // The battle
    NotifyCameraZoomIn,
    NotifyCameraZoomOut,
    NotifyBattleStart,
    NotifyBattleEnd,         ///< NotifyBattleResult
    NotifyBattleRoundStart,  ///< int: the victories so far
    NotifyBattleRoundEnd,    ///< int: the victories so far
    NotifyBattlePassGate,
    NotifyEntityCreate,      ///< Entity
    NotifyEntityDestroy,     ///< Entity
    NotifyEntityEnterState,  ///< Entity
    NotifyEntityExitState,   ///< Entity
    NotifyMeleeAttack,       ///< Entity: the target; the sender is the attacking Entity
    NotifyRangeAttack,       ///< Entity: the target; the sender is the attacking Entity
    NotifyAbilityCast,       ///< NotifyAbilityCast
    NotifyAbilityHit,        ///< NotifyAbilityHit
    NotifyAddBuff,           ///< Buff
    NotifyRemoveBuff,        ///< Buff
    NotifyBuffStack,         ///< Buff
    NotifySpriteColor,       ///< NotifySpriteColor
    NotifyPreDamageApply,    ///< DamageEffect
    NotifyPostDamageApply,   ///< DamageEffect
    NotifyPreForceApply,     ///< ForceEffect
    NotifyPostForceApply,    ///< ForceEffect

    // Queued for the home screen
    NotifyGameCenterLogin,
    NotifyLeaderboardPopup,
    NotifyLadderUpgrade,
    NotifyUnlockedCard,  ///< int: the card entry

    // Backend replies, each with a bool: whether the call succeeded
    NotifyLogin,
    NotifyGetPlayerProfile,
    NotifyUpdateUserName,
    NotifyUpdateAvatarUrl,
    NotifyUpdateUserData,
    NotifyGetUserData,
    NotifyAddCurrency,
    NotifySubtractCurrency,
    NotifyPurchaseItem,
    NotifyGetInventory,
    NotifyUpdateStatistics,
    NotifyGetStatistics,
    NotifyGetLeaderboard,
    NotifyGetLeaderboardAround,

    Count,
};

}  // namespace plinth
