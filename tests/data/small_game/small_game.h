#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/notifications/subscriptions.h"
#include "data/model/game_data.h"
#include "data/online/backend_mirror.h"
#include "support/log_capture.h"
#include "support/virtual_clock.h"

namespace plinth::test {

using Strings = std::vector<std::string>;

/// The cards of the small tables. The first five are the starting cards, and cost 4, 3, 2, 2 and 1.
inline constexpr int kGiant = 1001;
inline constexpr int kKnight = 1002;
inline constexpr int kArcher = 1003;
inline constexpr int kMage = 1004;
inline constexpr int kSpearman = 1005;
/// Unlocked by grade 7, and also sold.
inline constexpr int kThief = 1006;
/// Sold.
inline constexpr int kPriest = 1007;
inline constexpr int kBetaCard = 1008;

/// Loads a game of eight cards in round numbers.
void LoadSmallTables();

/// Notes what the rules tell the backend: "+5", "-0", "medals +30", "Grade=2".
class BackendSpy final : public BackendMirror {
public:
    BackendSpy() { Connect(); }

    void AddCurrency(int amount) override;
    void SubtractCurrency(int amount) override;
    void ChangeMedals(int change) override;
    void UpdateUserData(std::string_view key, std::string_view value) override;

    Strings calls;
};

/// An empty profile on the small tables, under a clock that stands still, with everything that the rules say noted.
class SmallGame : public testing::Test {
protected:
    SmallGame();
    ~SmallGame() override;

    /// As after a start of the program, before any save is read.
    void Restart();
    /// Makes the profile a new player's, and forgets what that announced.
    void BeginAsNewPlayer();
    /// The keys whose saving was asked for since the last call.
    Strings TakeSaves() { return std::exchange(_saves, {}); }

    VirtualClock clock;
    LogCapture log;
    BackendSpy backend;
    Strings errors;
    Strings hints;
    Subscriptions subscriptions;

private:
    Strings _saves;
};

Card MakeCard(int entry, int id, int star = 1, int level = 1);
Card WithAura(Card card, int auraType, int target, int percent);
CardPtr Own(const Card& card);

/// "01 ff" as bytes. Spaces are for the reader.
Bytes Hex(std::string_view digits);
/// Compressed and in Base64, as formations travel.
std::string CodeOf(ByteView bytes);

}  // namespace plinth::test
