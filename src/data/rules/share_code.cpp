/*
 * Packs formations into text and back. Writing lays the pieces out as bytes, compresses them and
 * encodes the result; reading undoes this in reverse and checks the pieces against the tables and
 * the grid. WritePiece must agree with ReadCard and ReadPieces on the order of the bytes. Faults
 * travel as DataError, which Base64ToDeck catches and Base64ToAgent leaves to its caller.
 */
#include "data/rules/share_code.h"

#include "base/base64.h"
#include "base/log.h"
#include "core/settings/game_constant.h"
#include "core/tables/table_data_manager.h"
#include "core/utils/zlib_adapter.h"
#include "data/model/formation_grid.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"
#include "data/rules/descriptions.h"

namespace plinth::GameHelper {
namespace {

/// Entries are stored less this, so that they fit a byte.
constexpr int kEntryBase = 1000;
/// The star shares its byte with the aura's row.
constexpr int kStarValues = 16;

void WritePiece(ByteWriter& out, const Card& card, Vec3 center) {
    const CardExtraTableData* aura = FindAuraRow(card.Quality, card.ExtraType);
    // 0 stands for no aura. It reads back as entry 1000, which must have no row for the card to
    // stay plain.
    const int auraNumber = aura ? aura->Entry - kEntryBase : 0;
    // Entry 1003 with 2 stars and aura row 1005 gives 3 and then 2 + 16 * 5 = 82. Star and aura
    // number must both stay below 16 to share a byte, as 15 + 16 * 15 = 255.
    for (const int value : {card.Entry() - kEntryBase, card.Star() + kStarValues * auraNumber, card.Level(),
                            card.ExtraTarget() - kEntryBase, FormationGrid::CellOf(center, card.Row().Square)}) {
        out.WriteByte(static_cast<std::uint8_t>(value));
    }
}

Card ReadCard(ByteReader& in, int id) {
    // The fifth byte, the cell, is left for ReadPieces, which needs the card's size to make sense
    // of it.
    const ByteView bytes = in.ReadBytes(4);
    Card card = Card::Create(bytes[0] + kEntryBase, id);
    card.SetStar(bytes[1] % kStarValues);
    card.SetLevel(bytes[2]);
    // An unknown kind has to stop here, before ReadPieces asks the card's row for its cost and
    // size.
    if (!FindRow<CardTableData>(card.Entry())) throw DataError("A card is of no known kind.");
    // Beyond the tables' stars and levels there is nothing that a player can reach.
    if (bytes[1] % kStarValues > GameConstant::CARD_STAR_MAX) throw DataError("A card has too many stars.");
    if (card.Level() > MaxLevel(card)) throw DataError("A card is beyond its highest level.");

    // A byte of 82 gives 82 / 16 = 5, so row 1005. A number without a row leaves the card plain,
    // and its target byte is ignored.
    if (const auto* aura = FindRow<CardExtraTableData>(bytes[1] / kStarValues + kEntryBase)) {
        card.Quality = aura->Quality;
        card.ExtraType = aura->ExtraType;
        card.ExtraValue = aura->ExtraValue;
        card.SetExtraTarget(bytes[3] + kEntryBase);
    }
    return card;
}

void ReadPieces(ByteReader in, Deck& deck, std::vector<Card>& cards, EnergyLimit limit) {
    // The nexus cells count as taken from the start, so no piece may cover them. Cells and cost
    // begin afresh here: pieces already in the deck are not counted.
    FormationGrid::Cells taken = FormationGrid::NexusCells();
    int cost = 0;
    for (int id = -1; !in.AtEnd(); --id) {
        Card card = ReadCard(in, id);
        cost += card.Row().Cost;
        // Using up the capacity exactly is allowed.
        if (limit == EnergyLimit::Deck && cost > deck.Capacity)
            throw DataError("The formation costs more energy than it holds.");
        // The card joins the list before its place is checked, so after a bad place the list holds
        // a card that has no piece in the deck.
        const int side = cards.emplace_back(std::move(card)).Row().Square;
        const int cell = in.ReadByte();
        const auto footprint = FormationGrid::Footprint(cell, side);
        if (!footprint || (*footprint & taken).any()) throw DataError("A piece stands where it cannot.");
        taken |= *footprint;
        deck.AddCard(id, FormationGrid::CenterOf(cell, side));
    }
}

void ExpectSome(std::size_t length, std::string_view what) {
    if (length == 0) throw DataError(fmt::format("{}.Length == 0", what));
}

}  // namespace

std::string DeckToBase64(const Deck& deck) { return DeckToBase64(deck, GetCardsInMyDeck(deck)); }

std::string DeckToBase64(const Deck& deck, std::span<const Card> cards) {
    ByteWriter out;
    for (const Card& card : cards) WritePiece(out, card, deck.Layout().At(card.ID()));
    return Base64::Encode(ZlibAdapter::Compress(out.View()));
}

bool Base64ToDeck(std::string_view code, Deck& deck, std::vector<Card>& cards, EnergyLimit limit) {
    try {
        // Each stage is checked for emptiness under its own name, so the log tells which one
        // failed. A code without pieces is refused too.
        ExpectSome(code.size(), "base64");
        const Bytes stream = Base64::Decode(code);
        ExpectSome(stream.size(), "bs");
        const Bytes pieces = ZlibAdapter::Uncompress(stream);
        ExpectSome(pieces.size(), "uncompress");
        ReadPieces(ByteReader(pieces), deck, cards, limit);
        return true;
    } catch (const DataError& error) {
        Log::Info("Base64ToDeck {}", error.what());
        return false;
    }
}

std::string AgentToBase64(const Agent& agent) {
    ByteWriter out;
    agent.WriteTo(out);
    return Base64::Encode(ZlibAdapter::Compress(out.View()));
}

Agent Base64ToAgent(std::string_view code) {
    const Bytes record = ZlibAdapter::Uncompress(Base64::Decode(code));
    ByteReader in(record);
    Agent agent;
    agent.ReadFrom(in);
    return agent;
}

}  // namespace plinth::GameHelper
