#pragma once

#include "online/messages.h"
#include "online/service/store.h"
#include "online/service/title.h"

namespace plinth::online {

/// What a logged-in player can ask for, inside one transaction. Every write goes to this player's own rows.
/// A request that cannot be granted throws a Refusal.
class Player {
public:
    Player(Store& store, const Title& title, PlayerKey key) : _store(store), _title(title), _key(key) {}

    PlayerProfile Serve(const GetProfile& request);
    PlayerProfile Serve(const UpdateDisplayName& request);
    Done Serve(const UpdateAvatarUrl& request);
    Done Serve(const SendRecoveryEmail& request);

    UserData Serve(const GetUserData& request);
    Done Serve(const UpdateUserData& request);

    Balance Serve(const AddCurrency& request);
    Balance Serve(const SubtractCurrency& request);
    ApplyChange::Reply Serve(const ApplyChange& request);
    Purchase Serve(const PurchaseItem& request);
    Inventory Serve(const GetInventory& request);

    Done Serve(const UpdateStatistic& request);
    Statistics Serve(const GetStatistics& request);
    LeaderboardPage Serve(const GetLeaderboard& request);
    LeaderboardPage Serve(const GetLeaderboardAround& request);

private:
    /// This player, for an empty id.
    PlayerKey Find(const std::string& publicId);
    /// Lets the saved game seen least lately give way to a new one beyond those that a player may have.
    void MakeRoomFor(const std::string& device);
    /// Marks the saved game's row, if it has one, as the one seen last.
    void Seen(const std::string& device);
    int CurrentBalance();
    Balance ChangeBalance(int change);
    /// A change whose id has been seen already only gives the balance.
    Balance ChangeBalanceOnce(const std::string& changeId, int change);
    void Check(const CurrencyChange& change) const;
    void Check(const LeaderboardQuery& query) const;

    Store& _store;
    const Title& _title;
    PlayerKey _key;
};

}  // namespace plinth::online
