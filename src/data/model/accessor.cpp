/*
 * Turns the stored parts of the profile into bytes and back. Serialize and Deserialize find a
 * part's writer and reader by its key, and these work directly on the live profile, the game data,
 * the switches and the language. The bytes carry no field names, so a reader must take the fields
 * in the order its writer puts them. Parts also depend on each other: cards must be loaded before
 * decks, whose pieces are checked against them. What a reader has stored before a DataError stays.
 */
#include "data/model/accessor.h"

#include "core/settings/switches.h"
#include "core/tables/economy_rows.h"
#include "data/model/formation_grid.h"
#include "data/model/game_data.h"
#include "data/model/stored_items.h"
#include "data/online/backend_ledger.h"
#include "data/opponents/tournament_data.h"

namespace plinth::Accessor {
namespace {

template <class Item>
Item Read(ByteReader& in) {
    Item item;
    item.ReadFrom(in);
    return item;
}

// A repeated key ends the reading of the whole part, since the DataError goes up to Deserialize.
template <class Value>
void AddOnce(OrderedMap<int, Value>& map, int key, Value value) {
    if (!map.Add(key, value)) throw DataError(fmt::format("The key {} is stored twice.", key));
}

void WriteBase(ByteWriter& out) {
    const GameData& data = GameData::Instance();
    const Profile& profile = TheProfile();
    // Keeps a place in the layout that ReadBase passes over. Dropping it would shift the fields
    // behind it in existing saves.
    constexpr int kReserved = 0;
    out.WriteInt32(profile.Version);
    out.WriteString(profile.UserTag);
    out.WriteString(profile.UserName);
    for (const int value : {profile.Gem(), profile.Grade, profile.GradeGates, profile.Win, profile.WinStreak})
        out.WriteInt32(value);
    out.WriteInt64(profile.FreeBoxTimestamp);
    for (const int value : {profile.Tutorial, profile.PromotionOwed, kReserved, data.WinStreakSeed, data.RookieNumber})
        out.WriteInt32(value);
}

void ReadBase(ByteReader& in) {
    GameData& data = GameData::Instance();
    Profile& profile = TheProfile();
    profile.Version = in.ReadInt32();
    profile.UserTag = in.ReadString();
    profile.UserName = in.ReadString();
    profile.SetGem(in.ReadInt32());
    data.ShowGems(true);
    // Brings a grade from outside the range to the nearest bound: a stored 0 becomes 1.
    profile.Grade = std::clamp(in.ReadInt32(), 1, GameConstant::GRADE_MAX);
    profile.GradeGates = in.ReadInt32();
    profile.Win = in.ReadInt32();
    profile.WinStreak = in.ReadInt32();
    profile.FreeBoxTimestamp = ReadMoment(in);
    profile.Tutorial = in.ReadInt32();
    // Older saves hold 0 here. A promotion is to grade 2 at least.
    const int owed = in.ReadInt32();
    // Anything outside 2 to GRADE_MAX, such as 1 or a negative number, counts as no promotion
    // owed.
    profile.PromotionOwed = owed >= 2 && owed <= GameConstant::GRADE_MAX ? owed : 0;
    // Skips the reserved number; without this, WinStreakSeed would receive it and RookieNumber the
    // seed.
    in.ReadBytes(sizeof(std::int32_t));
    data.WinStreakSeed = in.ReadInt32();
    data.RookieNumber = in.ReadInt32();
}

void WriteLocks(ByteWriter& out) {
    out.WriteCount(TheProfile().CardUnlocked().size());
    for (const int entry : TheProfile().CardUnlocked()) out.WriteInt32(entry);
}

void ReadLocks(ByteReader& in) {
    TheProfile().ClearCardUnlocked();
    ReadEach(in, [&] {
        // The entry is read before it is judged, so a refused one is still consumed and the next
        // read starts at the right place.
        if (const int entry = in.ReadInt32(); AcceptStoredEntry<CardTableData>(entry)) TheProfile().UnlockCard(entry);
    });
}

void WriteCards(ByteWriter& out) {
    // The names bind to the members of Counters by position, here and in ReadCards. Reordering
    // those members would make existing saves load into the wrong counters.
    const auto& [ids, blueSlot, blueBall, orangeSlot, orangeBall] = Card::Counters;
    for (const int value : {ids, blueSlot, blueBall, orangeSlot, orangeBall}) out.WriteInt32(value);
    out.WriteCount(TheProfile().CardDict().size());
    for (const auto& [id, card] : TheProfile().CardDict()) card->WriteTo(out);
}

// The counters come first in the part, and the cards may then raise the id counter: with 5 stored
// and a card of id 8, it ends at 8. A refused card leaves it alone.
void ReadCards(ByteReader& in) {
    auto& [ids, blueSlot, blueBall, orangeSlot, orangeBall] = Card::Counters;
    for (int* value : {&ids, &blueSlot, &blueBall, &orangeSlot, &orangeBall}) *value = in.ReadInt32();
    TheProfile().ClearCard();
    ReadEach(in, [&] {
        const Card card = Read<Card>(in);
        if (!AcceptStoredEntry<CardTableData>(card.Entry())) return;

        TheProfile().AddCard(std::make_shared<Card>(card));
        // A counter that lags behind would hand out ids that are taken, and the new cards would be refused.
        Card::Counters.IDCount = std::max(Card::Counters.IDCount, card.ID());
    });
}

// No count is written before the decks, so DECK_NUM is part of the format: with another number,
// ReadDecks would take the deck index from the wrong place.
void WriteDecks(ByteWriter& out) {
    for (int index = 0; index < GameConstant::DECK_NUM; ++index) TheProfile().GetDeck(index)->WriteTo(out);
    out.WriteInt32(TheProfile().DeckIndex());
}

void RemovePiecesOffTheGrid(Deck& deck) {
    // The loop walks a local layout, so that RemoveCard does not change what is being iterated.
    for (const auto layout = deck.Layout(); const auto& [id, center] : layout) {
        const CardPtr card = TheProfile().GetCard(id);
        // A piece whose card the profile lacks is not judged here, as its size is unknown.
        if (card && !AcceptStored(FormationGrid::IsOnGrid(center, card->Row().Square), "piece", id))
            deck.RemoveCard(id);
    }
}

// Expects the cards to be loaded already. Without them GetCard finds nothing, and the pieces would
// go unchecked against the grid.
void ReadDecks(ByteReader& in) {
    for (int index = 0; index < GameConstant::DECK_NUM; ++index) {
        Deck& deck = *TheProfile().GetDeck(index);
        deck.ReadFrom(in);
        RemovePiecesOffTheGrid(deck);
    }
    TheProfile().SetDeckIndex(in.ReadInt32());
}

void WriteBoxes(ByteWriter& out) {
    out.WriteInt32(TheProfile().BoxSeed);
    out.WriteCount(TheProfile().BoxList().size());
    for (const Box& box : TheProfile().BoxList()) box.WriteTo(out);
}

void ReadBoxes(ByteReader& in) {
    TheProfile().BoxSeed = in.ReadInt32();
    TheProfile().ClearBox();
    ReadEach(in, [&] {
        const Box box = Read<Box>(in);
        // Slots run from 0 to BOX_NUMBER_MAX - 1; a box stored outside them is left out, and the
        // rest still load.
        const bool inSlot = box.Index >= 0 && box.Index < GameConstant::BOX_NUMBER_MAX;
        if (AcceptStoredEntry<BoxTableData>(box.Entry) && AcceptStored(inSlot, "box slot", box.Index))
            TheProfile().AddBox(box);
    });
}

void WriteRecords(ByteWriter& out) {
    out.WriteCount(TheProfile().Records.size());
    for (const Record& record : TheProfile().Records) record.WriteTo(out);
}

void ReadRecords(ByteReader& in) {
    TheProfile().Records.clear();
    ReadEach(in, [&] {
        Record record = Read<Record>(in);
        // The place that the battle would take among those kept so far, not its place in the file.
        const int number = static_cast<int>(TheProfile().Records.size());
        if (AcceptStored(record.CanBeReplayed(), "battle", number)) TheProfile().Records.push_back(std::move(record));
    });
}

void WriteAchievements(ByteWriter& out) {
    out.WriteCount(TheProfile().Achievements.size());
    for (const auto& [entry, achieve] : TheProfile().Achievements) {
        out.WriteInt32(achieve.Entry);
        out.WriteInt32(achieve.Progress);
        out.WriteBool(achieve.Received);
    }
}

void ReadAchievements(ByteReader& in) {
    TheProfile().Achievements.Clear();
    ReadEach(in, [&] {
        // Braces make the three reads run from left to right. In a call with parentheses their
        // order would be unspecified.
        const Achieve achieve{in.ReadInt32(), in.ReadInt32(), in.ReadBool()};
        AddOnce(TheProfile().Achievements, achieve.Entry, achieve);
    });
}

void WriteStatistics(ByteWriter& out) {
    out.WriteCount(TheProfile().Statistics.size());
    for (const auto& [key, value] : TheProfile().Statistics) {
        out.WriteInt32(key);
        out.WriteInt64(value);
    }
}

void ReadStatistics(ByteReader& in) {
    TheProfile().Statistics.Clear();
    ReadEach(in, [&] {
        // Read in a statement of its own, because two reads among the arguments of one call could
        // run in either order.
        const int key = in.ReadInt32();
        AddOnce(TheProfile().Statistics, key, in.ReadInt64());
    });
}

void WriteOptions(ByteWriter& out) {
    for (const bool on : {Switches::MusicEnabled, Switches::SoundEnabled, Switches::DamageFloating}) out.WriteBool(on);
    out.WriteInt32(static_cast<int>(TableDataManager::Language()));
}

// A language number out of range goes to the nearest known one: 7 becomes English and -1 becomes
// Chinese.
void ReadOptions(ByteReader& in) {
    for (bool* on : {&Switches::MusicEnabled, &Switches::SoundEnabled, &Switches::DamageFloating}) *on = in.ReadBool();
    // In an unknown language every text is blank, the options' own included.
    TableDataManager::SetLanguage(
        static_cast<kLanguage>(std::clamp(in.ReadInt32(), 0, static_cast<int>(kLanguage::English))));
}

// ReadDues accepts data that ends after the gem changes or after GradeSent. New fields therefore
// belong at the very end, since inserting one earlier would shift those two points and misread
// existing saves.
void WriteDues(ByteWriter& out) {
    const BackendDues& dues = TheProfile().Dues;
    out.WriteInt32(GameData::Instance().LeaderboardScore);
    for (const int value : {dues.Medals, dues.SentScore, dues.SentPart}) out.WriteInt32(value);
    out.WriteCount(dues.Gems.size());
    for (const GemChange& change : dues.Gems) {
        out.WriteString(change.Id);
        out.WriteInt32(change.Amount);
    }
    out.WriteString(dues.Device);
    out.WriteInt32(dues.Sequence);
    out.WriteBool(dues.Sending);
    for (const int value : {dues.SentGems, dues.SentMedals, dues.OwedGems}) out.WriteInt32(value);
    out.WriteBool(dues.FillGems);
    out.WriteBool(dues.FillMedals);
    out.WriteString(dues.HeldItem);
    out.WriteInt32(dues.HeldPrice);
    out.WriteInt32(dues.GradeSent);
    out.WriteString(dues.Token);
    out.WriteInt32(dues.Purchases);
    out.WriteInt32(dues.HeldPurchase);
}

void ReadDues(ByteReader& in) {
    BackendDues& dues = TheProfile().Dues;
    // Resets first, so that fields which a shorter save lacks hold their defaults and not values
    // from an earlier load.
    dues = {};
    GameData::Instance().LeaderboardScore = std::max(in.ReadInt32(), 0);
    GameData::Instance().ShowMedals(true);
    dues.Medals = in.ReadInt32();
    dues.SentScore = in.ReadInt32();
    dues.SentPart = in.ReadInt32();
    ReadEach(in, [&] {
        GemChange change{.Id = in.ReadString()};
        change.Amount = in.ReadInt32();
        dues.Gems.push_back(std::move(change));
    });
    // The part stores no version number; where its data ends tells which fields it has. Here it
    // ends before the device and the sequence, and the ledger is told so.
    if (in.AtEnd()) return BackendLedger::Loaded(dues, BackendLedger::DuesSaved::BeforeNumbers);
    dues.Device = in.ReadString();
    dues.Sequence = in.ReadInt32();
    dues.Sending = in.ReadBool();
    dues.SentGems = in.ReadInt32();
    dues.SentMedals = in.ReadInt32();
    dues.OwedGems = in.ReadInt32();
    dues.FillGems = in.ReadBool();
    dues.FillMedals = in.ReadBool();
    dues.HeldItem = in.ReadString();
    dues.HeldPrice = in.ReadInt32();
    dues.GradeSent = in.ReadInt32();
    // The second such point: everything up to GradeSent is present, while the token and the
    // purchase numbers keep their defaults.
    if (in.AtEnd()) return BackendLedger::Loaded(dues, BackendLedger::DuesSaved::BeforeTokens);
    dues.Token = in.ReadString();
    dues.Purchases = in.ReadInt32();
    dues.HeldPurchase = in.ReadInt32();
    BackendLedger::Loaded(dues, BackendLedger::DuesSaved::AsNow);
}

// The writer and reader of one part. A change to the layout in one needs the same change in the
// other.
struct Codec {
    void (*write)(ByteWriter&);
    void (*read)(ByteReader&);
};

// Gives null for an unknown key. A new part needs a pair here as well as its place in
// AccessKey::Keys, or it would be stored as empty bytes.
const Codec* FindCodec(std::string_view key) {
    static const OrderedMap<std::string_view, Codec> codecs{
        {AccessKey::Base, {WriteBase, ReadBase}},
        {AccessKey::Locks, {WriteLocks, ReadLocks}},
        {AccessKey::Cards, {WriteCards, ReadCards}},
        {AccessKey::Decks, {WriteDecks, ReadDecks}},
        {AccessKey::Boxs, {WriteBoxes, ReadBoxes}},
        {AccessKey::Records, {WriteRecords, ReadRecords}},
        {AccessKey::Achievements, {WriteAchievements, ReadAchievements}},
        {AccessKey::Statistics, {WriteStatistics, ReadStatistics}},
        {AccessKey::Tournament, {TournamentData::SaveBall, TournamentData::LoadBall}},
        {AccessKey::Options, {WriteOptions, ReadOptions}},
        {AccessKey::Backend, {WriteDues, ReadDues}},
    };
    return codecs.Find(key);
}

}  // namespace

// An unknown key gives empty bytes and no error.
Bytes Serialize(std::string_view key) {
    ByteWriter out;
    if (const Codec* codec = FindCodec(key)) codec->write(out);
    return out.Take();
}

// Returns false and posts the error's text when the data is faulty. Only DataError is handled so;
// other exceptions pass to the caller. An unknown key reads nothing and counts as success.
bool Deserialize(std::string_view key, ByteView record) {
    try {
        ByteReader in(record);
        if (const Codec* codec = FindCodec(key)) codec->read(in);
        return true;
    } catch (const DataError& error) {
        Post(NotificationName::NotifyError, error.what());
        return false;
    }
}

}  // namespace plinth::Accessor
