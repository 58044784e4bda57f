#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "data/model/box.h"
#include "data/model/record.h"

namespace plinth {

/// The progress towards one achievement.
struct Achieve {
    int Entry = 0;
    int Progress = 0;
    /// Whether its prize has been taken.
    bool Received = false;

    bool operator==(const Achieve&) const = default;
};

/// A change of the gem count that the backend has yet to acknowledge, as games saved before the ledger kept it. The id
/// lets the backend make it only once.
struct GemChange {
    std::string Id;
    int Amount = 0;

    bool operator==(const GemChange&) const = default;
};

/// What the backend has yet to hear of, and what it has yet to answer. It stays in the saved game until the backend has
/// acknowledged it. See BackendLedger.
struct BackendDues {
    /// Kept from a game saved before the changes were numbered; sent with their ids, in the order made.
    std::vector<GemChange> Gems;
    /// The change of the medal score made since the last numbered change.
    int Medals = 0;
    /// Read from games saved before the changes were numbered, and no longer used.
    int SentScore = 0;
    int SentPart = 0;

    /// This saved game's name at the backend, which numbers its changes by it. Made with the first change.
    std::string Device;
    /// The number of the last change made ready.
    int Sequence = 0;
    /// Whether that change has yet to be answered. Until it is, it is sent again as it was, and no other is sent.
    bool Sending = false;
    int SentGems = 0;
    int SentMedals = 0;
    /// The change of the gem count made since the last numbered change.
    int OwedGems = 0;
    /// The account is new to this saved game, and its gems and medals are still to be set to the game's.
    bool FillGems = false;
    bool FillMedals = false;
    /// A statue whose purchase has no known outcome. Its price is taken from the gems until it is known.
    std::string HeldItem;
    int HeldPrice = 0;
    /// The grade that the backend has acknowledged, or 0.
    int GradeSent = 0;
    /// Made afresh with each number, so that the backend tells this change from another under its number, such as one
    /// that a copy of this saved game, put back, numbered again. Empty in games saved before.
    std::string Token;
    /// The number of the last purchase asked for, and of the one held, by which the backend knows them.
    int Purchases = 0;
    int HeldPurchase = 0;

    bool operator==(const BackendDues&) const = default;
};

/// What the ledger knows of the dues in this run only.
struct BackendRun {
    /// The change was numbered in memory. It goes out only once the disk has it, since a run that ended before would
    /// number it again under another token.
    bool NumberUnsaved = false;
    bool SaveAsked = false;
    /// The change was numbered again after the backend's last: the game's counts are behind the backend's, and take
    /// them once it is made.
    bool Behind = false;
    /// A purchase was held in memory. It is given up at the backend only once the disk holds it, since a run that
    /// ended before would not know to give the price back.
    bool HoldUnsaved = false;
};

/// Everything that the player has.
class Profile {
public:
    int Gem() const { return _gem; }
    /// Without telling the backend, unlike the next two.
    void SetGem(int count) { _gem = count; }
    void AddGem(int amount);
    /// There is no floor: callers check the price.
    void SubtractGem(int amount);

    /// In the order unlocked.
    const std::vector<int>& CardUnlocked() const { return _cardUnlocked; }
    bool IsUnlocked(int cardEntry) const;
    /// A second unlocking posts NotifyError, as does a taken id in AddCard and a taken slot in AddBox.
    void UnlockCard(int cardEntry);
    void ClearCardUnlocked() { _cardUnlocked.clear(); }

    const OrderedMap<int, CardPtr>& CardDict() const { return _cardDict; }
    /// Null when the player has no such card.
    CardPtr GetCard(int cardID) const;
    void AddCard(CardPtr card);
    /// The decks keep its id.
    void RemoveCard(int cardID) { _cardDict.Remove(cardID); }
    void ClearCard() { _cardDict.Clear(); }

    /// Null outside 0 to 2.
    Deck* GetDeck(int deckIndex);
    /// The first deck that holds the card, or null.
    Deck* GetDeck(const Card& card);
    Deck& GetCurrentDeck() { return _deckList[_deckIndex]; }
    int DeckIndex() const { return _deckIndex; }
    void SetDeckIndex(int index) { _deckIndex = std::clamp(index, 0, GameConstant::DECK_NUM - 1); }

    const std::vector<Box>& BoxList() const { return _boxList; }
    /// Null for an empty slot. Good until a box is added or removed.
    Box* GetBox(int boxIndex);
    void AddBox(const Box& box);
    void RemoveBox(int boxIndex);
    void ClearBox() { _boxList.clear(); }

    int Version = GameConstant::GAME_VERSION;
    /// The player's id at the backend, once that has answered.
    std::string UserTag;
    std::string UserName;
    int Grade = 1;
    /// A bit for each keeper of this grade who has been beaten.
    int GradeGates = 0;
    /// Match wins towards the next box.
    int Win = 0;
    int WinStreak = 0;
    Clock::Ticks FreeBoxTimestamp = Clock::Now() + Clock::kMinute;
    int Tutorial = 0;
    /// The grade whose promotion box and page are still to come, or 0. Kept until the page opens the box, so that a
    /// run that ends in between loses neither.
    int PromotionOwed = 0;
    /// Slot boxes given since the last big one.
    int BoxSeed = 0;
    /// The oldest first.
    std::deque<Record> Records;
    OrderedMap<int, Achieve> Achievements;
    OrderedMap<int, std::int64_t> Statistics;
    BackendDues Dues;
    BackendRun DuesRun;

private:
    int _gem = 0;
    std::vector<int> _cardUnlocked;
    OrderedMap<int, CardPtr> _cardDict;
    std::array<Deck, GameConstant::DECK_NUM> _deckList;
    int _deckIndex = 0;
    std::vector<Box> _boxList;
};

}  // namespace plinth
