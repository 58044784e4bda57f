#pragma once

#include <optional>
#include <string>

#include "data/model/profile.h"
#include "online/messages.h"

/// What this saved game owes the backend, and how the backend's counts meet the game's. The saved game is the record
/// of what this device earned: the backend makes each of its changes exactly once, however often, late or out of
/// order it is sent.
///
/// The gems and medals owed are added up into one change. Right after a save has reached the disk, that sum is given
/// the next number of this saved game's own and a token, and once a save holds them it is sent again as it stands
/// until the backend answers it; the backend makes a number only when it is above the last that it made for this
/// game, and tells by the token whether the change under its last number is this one. The next sum waits for that
/// answer, so numbers reach the backend in order and none is left behind. Purchases are numbered too, so that one
/// whose outcome is unknown is settled for good.
///
/// The rules of numbering, holding and settling are all here. None of this sends anything: GlobalNetwork carries the
/// requests made here, and hands the answers back.
namespace plinth::BackendLedger {

void Owe(int gems, int medals);

/// Called right after each save has reached the disk, when the dues in memory are those on the disk: numbers what is
/// owed, unless a change is being answered or the account is being filled. Returns whether it numbered a change, which
/// goes out once a save has taken its number too.
bool NumberOwed(BackendDues& dues);
/// How far the dues read were kept, by the version of the game that saved them.
enum class DuesSaved {
    /// With named gem changes, and a score sent whole.
    BeforeNumbers,
    /// With numbered changes that were sent before their number was saved.
    BeforeTokens,
    AsNow,
};
/// The dues were read from the disk: what they hold owed is numbered. Those of a game that saved no tokens are
/// numbered as that game did, without a token, and may go out at once, so that a change it may have sent is sent
/// again exactly.
void Loaded(BackendDues& dues, DuesSaved saved);
/// A save has reached the disk, with every save asked for before it: also the one asked for after the last numbering,
/// and the one of a purchase held.
void Saved();

/// The change that is ready, as it is to be sent; none while its number is yet to be saved, which this asks for.
std::optional<online::ApplyChange> ReadyChange();
/// The backend made the change, or had made it before. The game's counts stand: the backend's are taken at the next
/// inventory and statistics answers.
void Applied(int sequence);
/// How an answer of the backend's to a change was taken.
enum class ChangeAnswer {
    /// The backend made the change, or had made it before.
    Made,
    /// The backend had made another under its number: the change is numbered again after the backend's last, to go
    /// out once saved.
    NumberedAgain,
    /// The answer does not name this change, as one given back by a cache or made up by something between: it is a
    /// failure, and what is owed is sent again as it stands after the pause.
    NotItsAnswer,
};
ChangeAnswer ChangeAnswered(int sequence, const online::ApplyChange::Reply& reply);
/// The backend will never make the change, as when its gems would take the balance below 0: the gems are let go, and
/// the count of the backend's next answer is taken. The medals go out again under the next number, unless they were
/// all that the change held.
void Refused(int sequence);
/// Whether the failure is the backend's own refusal of gems that would take its balance below 0, the one refusal that
/// lets them go: told by its code, or by a backend of before, which gave none, by its reason with 409. Any other
/// failure, such as an answer from something between the game and the backend, may not have reached it, or may reach it
/// yet.
bool LetsGemsGo(const online::Failure& failure);
/// The change failed. When the backend refused it, it is let go, the balance that the refusal gives is taken, and the
/// answer is true; otherwise what is owed is kept, to be sent again after a pause.
bool ChangeFailed(int sequence, const online::Failure& failure);

/// The login reached this account. One other than the one that the game was saved with, in which no change has been
/// made (`changed` 0, or -1 from a backend that does not tell), is new, as when this device lost its old one: it is
/// filled from the game. Any other has its own counts, which the game takes, as it does after a password.
void LoggedIn(const std::string& playerId, bool byPassword, int changed = -1);

/// A gem change named as games saved before the changes were numbered named them was made, or refused.
void NamedChangeDone(const std::string& changeId);

/// The backend's counts, as it answered a question asked after the changes sent before it.
void TakeBalance(int balance);
void TakeMedals(int score);

/// The purchase to ask for, under the next number of this saved game's purchases.
online::PurchaseItem Purchase(const std::string& itemId, int price);
/// The answer of a purchase was lost: its price is taken from the gems until an inventory asked after it tells whether
/// the backend made it.
void Hold(const std::string& itemId, int price, int purchase = 0);
enum class PurchaseOutcome {
    /// Refused by the backend, which sold nothing.
    Refused,
    /// The outcome is unknown, and the price is held until an inventory tells it.
    Held,
    /// The backend had given its number up, as after a folder was put back: it is numbered after the backend's last,
    /// to be made again at once.
    NumberedAgain,
};
/// The purchase failed. The backend's own refusal sold nothing; one for the balance gives the balance, which is taken
/// at once, as the gems were spent elsewhere. Any other failure holds the price.
PurchaseOutcome PurchaseFailed(const online::PurchaseItem& purchase, const online::Failure& failure);
/// The inventory to ask for. While a purchase is held, and the disk holds that, it gives that purchase up at the
/// backend before it answers, so that its answer settles the purchase for good.
online::GetInventory Inventory();
/// The answer to that inventory: the purchase that it gave up was made when its item is listed, and otherwise never
/// will be, which gives the price back. Then the balance is taken.
void InventoryAnswered(const online::GetInventory& asked, const std::vector<online::Item>& items,
                       std::optional<int> balance);
/// The purchase held was made, or was not, which gives the price back.
void Settle(bool bought);

/// The grade that the backend has yet to hear of, if any.
std::optional<int> GradeOwed();
void GradeTaken(int grade);

}  // namespace plinth::BackendLedger
