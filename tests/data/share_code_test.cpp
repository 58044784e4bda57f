/*
 * Checks the texts by which formations travel: bytes that are compressed and then written as
 * Base64. A deck's code has five bytes a piece and is read by Base64ToDeck, which answers false
 * and logs a line when it refuses; a template's code holds a whole agent and is read by
 * Base64ToAgent, which throws DataError. The tests write codes from owned cards, read them back,
 * and alter or shorten them to see that what is accepted obeys the rules of the grid, the levels
 * and the energy.
 */
#include "data/rules/share_code.h"

#include "data/model/formation_grid.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"
#include "data/small_game/small_game.h"

namespace plinth::test {
namespace {

using namespace GameHelper;
using testing::ElementsAre;

class ShareCode : public SmallGame {
protected:
    bool Read(std::string_view code) {
        // Clears the side first, so that nothing from an earlier code can pass for part of this
        // one.
        side = {};
        return Base64ToDeck(code, side.TheDeck, side.Cards);
    }

    Agent side;
};

/// The zlib stream of 05 02 03 18 0e and 01 31 04 03 00.
constexpr std::string_view kTwoPieces = "eNpjZWKW4GM0ZGFmAAACPQBq";

Card OrangeGiant(int id, int level, int percent) {
    Card card = WithAura(MakeCard(kGiant, id, 1, level), CardExtraType::AttackAura, kArcher, percent);
    // This must follow WithAura, which sets the quality to blue.
    card.Quality = kCardQuality::Orange;
    return card;
}

TEST_F(ShareCode, HoldsFiveBytesForEachOwnedPiece) {
    // A level has one byte in the code, so 260 is stored as 260 - 256 = 4. The percentage is not
    // stored at all: the card goes in with 12 and is read back with 30.
    Own(OrangeGiant(1, 256 + 4, 12));
    Own(MakeCard(kSpearman, 2, 2, 3));
    Deck deck;
    deck.AddCard(2, {-0.9f, 0, 0});
    // No card with id 77 is owned, so this piece is left out of the code.
    deck.AddCard(77, {0.9f, 0, 0});
    deck.AddCard(1, {-3.6f, 0, 2.7f});
    EXPECT_EQ(DeckToBase64(deck), kTwoPieces);

    ASSERT_TRUE(Read(kTwoPieces));
    // Cards that are read get ids from -1 downwards in the order of the code. Cell 14, stored as
    // 0e, is row 2, column 2, with its center at (-0.9, 0).
    EXPECT_THAT(side.Cards, ElementsAre(MakeCard(kSpearman, -1, 2, 3), OrangeGiant(-2, 4, 30)));
    EXPECT_LT(Vec3::Distance(side.TheDeck.Layout().At(-1), {-0.9f, 0, 0}), 1e-5f);
    EXPECT_LT(Vec3::Distance(side.TheDeck.Layout().At(-2), {-3.6f, 0, 2.7f}), 1e-5f);
}

TEST_F(ShareCode, ImpossibleFormationsAreUnreadable) {
    // Entries are stored less 1000, so 01 is the giant and 05 the spearman. A giant on cell 0d,
    // 13, also covers 14, 19 and 20, and the last belongs to the nexus. In the energy case three
    // giants of four energy fill the first two rows; the spearman on cell 12 stands free but
    // exceeds the twelve.
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"not Base64", "#!"},
        {"not compressed", "AAAAAAAA"},
        {"no pieces", CodeOf({})},
        {"cut short", CodeOf(Hex("05 01 01 01"))},
        {"behind the grid", CodeOf(Hex("05 01 01 01 1e"))},
        {"over the right edge", CodeOf(Hex("01 01 01 01 05"))},
        {"on the nexus", CodeOf(Hex("01 01 01 01 0d"))},
        {"on another piece", CodeOf(Hex("01 01 01 01 00  05 01 01 01 07"))},
        {"no such card", CodeOf(Hex("09 01 01 01 00"))},
        {"no such card, below the first", CodeOf(Hex("00 01 01 01 00"))},
        {"six stars", CodeOf(Hex("05 06 01 01 00"))},
        {"beyond the star's highest level", CodeOf(Hex("05 01 06 01 00"))},
        {"level 255", CodeOf(Hex("05 05 ff 01 00"))},
        {"more energy than a formation holds",
         CodeOf(Hex("01 01 01 01 00  01 01 01 01 02  01 01 01 01 04  05 01 01 01 0c"))},
    };
    for (const auto& [fault, code] : cases) EXPECT_FALSE(Read(code)) << fault;
    // Each refusal logs exactly one line, and the first can be looked at only once the count is
    // known to hold.
    ASSERT_EQ(log.lines.size(), std::size(cases));
    EXPECT_EQ(log.lines[0], "Base64ToDeck base64.Length == 0");

    EXPECT_TRUE(Read(CodeOf(Hex("01 01 01 01 00  01 01 01 01 02  01 01 01 01 04")))) << "three giants fill it";
    EXPECT_TRUE(Read(CodeOf(Hex("05 05 19 01 00")))) << "the highest level of five stars";
    EXPECT_TRUE(Read(CodeOf(Hex("05 00 00 01 00")))) << "no star and no level read as the first";
}

TEST_F(ShareCode, AnyChangedByteGivesARefusalOrAFormationOnTheGrid) {
    const Bytes pieces = Hex("05 02 03 18 0e  01 31 2c 03 00");
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            Bytes changed = pieces;
            changed[at] = static_cast<std::uint8_t>(value);
            // A refusal is a fine outcome; the checks below are for the codes that got through.
            if (!Read(CodeOf(changed))) continue;

            for (const Card& card : side.Cards) {
                ASSERT_TRUE(FormationGrid::IsOnGrid(side.TheDeck.Layout().At(card.ID()), card.Row().Square));
                ASSERT_TRUE(card.Star() >= 1 && card.Star() <= 5 && card.Level() >= 1);
                ASSERT_LE(card.Level(), MaxLevel(card));
            }
            ASSERT_LE(CalDeckCost(side.Cards), side.TheDeck.Capacity);
        }
    }
    // Here the text itself is cut, so Base64 and decompression have to refuse it too, from the
    // empty text on.
    for (std::size_t length = 0; length < kTwoPieces.size(); ++length) EXPECT_FALSE(Read(kTwoPieces.substr(0, length)));
}

TEST_F(ShareCode, ATemplateCodeCarriesAWholeSide) {
    Own(MakeCard(kArcher, 9, 2, 3));
    Deck deck(10);
    // Card 8 is not owned, so the record lists one card and one piece.
    deck.AddCard(8, {});
    deck.AddCard(9, {-0.9f, 0, 2.7f});
    const Agent agent = DeckToOpponentAgent(deck, "n");

    Bytes record =
        Hex("02000000 02000000 01 6e 01 6e"
            "01000000 ffffffff eb030000 02000000 03000000 00000000 00000000 00000000 e9030000 00000000"
            "0a000000 01000000 ffffffff 666666bf 00000000 cdcc2c40");
    EXPECT_EQ(AgentToBase64(agent), CodeOf(record));
    EXPECT_EQ(Base64ToAgent(CodeOf(record)), agent);
    // Each shortened record is compressed anew, so it unpacks without trouble and the error has to
    // come from reading the agent.
    while (!record.empty()) {
        record.pop_back();
        EXPECT_THROW(Base64ToAgent(CodeOf(record)), DataError);
    }
}

}  // namespace
}  // namespace plinth::test
