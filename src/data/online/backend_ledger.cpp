#include "data/online/backend_ledger.h"

#include <algorithm>
#include <limits>

#include "base/arithmetic.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/backend_mirror.h"
#include "online/secrets.h"

namespace plinth::BackendLedger {
namespace {

constexpr std::size_t kDeviceBytes = 16;
constexpr std::size_t kTokenBytes = 8;
/// How a backend of before, which gave no codes, refused gems that would take the balance below 0.
constexpr std::string_view kBalanceTooLowOfBefore = "the balance is too low";

BackendDues& Dues() { return TheProfile().Dues; }

BackendRun& Run() { return TheProfile().DuesRun; }

void SaveDues() { RequestSave({AccessKey::Backend}); }

/// The change gets a token of its own, and waits for the save that holds them.
void Number(BackendDues& dues, int sequence) {
    dues.Sequence = sequence;
    dues.Token = online::RandomHex(kTokenBytes);
    Run().NumberUnsaved = Run().SaveAsked = true;
    SaveDues();
}

/// Whether the backend's count leaves out a change that it may yet make.
bool GemsInDoubt(const BackendDues& dues) {
    return (dues.Sending && dues.SentGems != 0) || !dues.HeldItem.empty() || !dues.Gems.empty() || dues.FillGems;
}

bool MedalsInDoubt(const BackendDues& dues) { return (dues.Sending && dues.SentMedals != 0) || dues.FillMedals; }

}  // namespace

void Owe(int gems, int medals) {
    BackendDues& dues = Dues();
    // Saved with the first change, ahead of its number: a game that lost its name would make a change twice.
    if (dues.Device.empty()) dues.Device = online::RandomHex(kDeviceBytes);
    dues.OwedGems = SaturatingAdd(dues.OwedGems, gems);
    dues.Medals = SaturatingAdd(dues.Medals, medals);
    RequestSave({AccessKey::Base, AccessKey::Backend});
}

bool NumberOwed(BackendDues& dues) {
    if (dues.Sending || dues.FillGems || dues.FillMedals || (dues.OwedGems == 0 && dues.Medals == 0)) return false;
    if (dues.Device.empty()) {
        // Owed in a game saved before the changes were numbered: numbered once the name is saved too.
        dues.Device = online::RandomHex(kDeviceBytes);
        SaveDues();
        return false;
    }
    Number(dues, dues.Sequence + 1);
    dues.Sending = true;
    dues.SentGems = std::exchange(dues.OwedGems, 0);
    dues.SentMedals = std::exchange(dues.Medals, 0);
    return true;
}

void Loaded(BackendDues& dues, DuesSaved saved) {
    if (saved == DuesSaved::BeforeNumbers) {
        // A score whose answer was lost has almost always been taken.
        dues.Medals -= std::exchange(dues.SentPart, 0);
        dues.SentScore = 0;
    }
    // What the disk holds owed is what a run that ends now will find owed.
    if (!NumberOwed(dues)) return;
    // Nothing is saved while the game is read: the save is asked for again before the change is sent.
    Run().SaveAsked = false;
    if (saved == DuesSaved::AsNow) return;
    dues.Token.clear();
    Run().NumberUnsaved = false;
}

void Saved() {
    if (Run().SaveAsked) Run().NumberUnsaved = Run().SaveAsked = false;
    Run().HoldUnsaved = false;
}

std::optional<online::ApplyChange> ReadyChange() {
    const BackendDues& dues = Dues();
    if (!dues.Sending) return std::nullopt;
    if (Run().NumberUnsaved) {
        if (!std::exchange(Run().SaveAsked, true)) SaveDues();
        return std::nullopt;
    }
    return online::ApplyChange{dues.Device, dues.Sequence, dues.SentGems, dues.SentMedals, dues.Token};
}

ChangeAnswer ChangeAnswered(int sequence, const online::ApplyChange::Reply& reply) {
    BackendDues& dues = Dues();
    if (!dues.Sending || sequence != dues.Sequence) return ChangeAnswer::Made;
    const bool named = reply.askedSequence != 0 || !reply.askedToken.empty();
    if (named && (reply.askedSequence != dues.Sequence || reply.askedToken != dues.Token)) {
        return ChangeAnswer::NotItsAnswer;
    }
    // A backend of before gives no token; a change of before has none, and is told by its number alone.
    if (!dues.Token.empty() && reply.sequence != 0 && reply.token != dues.Token) {
        // Only a backend that names the change can say that it made another under its number. From one of before,
        // a token not this change's may be anyone's, and numbering again on it would have each change made anew.
        if (!named) return ChangeAnswer::NotItsAnswer;
        Number(dues, std::max(dues.Sequence, reply.sequence) + 1);
        Run().Behind = true;
        return ChangeAnswer::NumberedAgain;
    }
    Applied(sequence);
    if (std::exchange(Run().Behind, false)) {
        // Whatever the backend made under the numbers passed is in its counts, and not in the game's.
        TakeBalance(reply.balance);
        TakeMedals(reply.medals);
    }
    return ChangeAnswer::Made;
}

void Applied(int sequence) {
    BackendDues& dues = Dues();
    if (!dues.Sending || sequence != dues.Sequence) return;
    dues.Sending = false;
    dues.SentGems = dues.SentMedals = 0;
    SaveDues();
}

void Refused(int sequence) {
    BackendDues& dues = Dues();
    if (!dues.Sending || sequence != dues.Sequence) return;
    // Under a number of its own, in case the refused one is still on its way. Without gems it is refused for itself.
    if (std::exchange(dues.SentGems, 0) != 0 && dues.SentMedals != 0) {
        Number(dues, dues.Sequence + 1);
    } else {
        dues.Sending = false;
        dues.SentMedals = 0;
    }
    SaveDues();
}

bool LetsGemsGo(const online::Failure& failure) {
    // A backend of before gave no codes, only its reason.
    return failure.code == online::RefusalCode::kBalanceTooLow ||
           (failure.code.empty() && failure.status == online::Status::Conflict &&
            failure.reason == kBalanceTooLowOfBefore);
}

bool ChangeFailed(int sequence, const online::Failure& failure) {
    if (!LetsGemsGo(failure)) return false;
    Refused(sequence);
    if (failure.balance) TakeBalance(*failure.balance);
    return true;
}

void LoggedIn(const std::string& playerId, bool byPassword, int changed) {
    Profile& profile = TheProfile();
    if (profile.UserTag == playerId) return;
    // An account that another saved game has played keeps its counts.
    const bool takesCounts = byPassword || changed > 0;
    if (!profile.UserTag.empty()) {
        // What was owed to the old account is either part of what the game has, or of the other account's counts.
        BackendDues& dues = profile.Dues;
        dues.Gems.clear();
        dues.Sending = false;
        dues.SentGems = dues.SentMedals = dues.OwedGems = dues.Medals = 0;
        dues.GradeSent = 0;
        dues.FillGems = dues.FillMedals = !takesCounts;
        // A purchase held is the old account's, which this game will not hear from again: as far as the game and the
        // new account go, it was not made.
        if (!dues.HeldItem.empty()) profile.SetGem(SaturatingAdd(profile.Gem(), dues.HeldPrice));
        dues.HeldItem.clear();
        dues.HeldPrice = dues.HeldPurchase = 0;
    }
    // In the same save as the fill owed, so that a run that ends before the fill still owes it.
    profile.UserTag = playerId;
    RequestSave({AccessKey::Base, AccessKey::Backend});
}

void TakeBalance(int balance) {
    Profile& profile = TheProfile();
    BackendDues& dues = profile.Dues;
    if (std::exchange(dues.FillGems, false)) {
        dues.OwedGems = SaturatingSub(profile.Gem(), balance);
        SaveDues();
    } else if (!GemsInDoubt(dues)) {
        profile.SetGem(std::max(SaturatingAdd(balance, dues.OwedGems), 0));
        RequestSave({AccessKey::Base});
    }
}

void TakeMedals(int score) {
    BackendDues& dues = Dues();
    int& shown = GameData::Instance().LeaderboardScore;
    if (std::exchange(dues.FillMedals, false)) {
        dues.Medals = SaturatingSub(shown, score);
        SaveDues();
    } else if (!MedalsInDoubt(dues)) {
        shown = std::max(SaturatingAdd(score, dues.Medals), 0);
        SaveDues();
    }
}

online::PurchaseItem Purchase(const std::string& itemId, int price) {
    BackendDues& dues = Dues();
    if (dues.Device.empty()) dues.Device = online::RandomHex(kDeviceBytes);
    // A run that ends before this is saved may use the number again, for a purchase of its own: the backend sells
    // either unless it was given up.
    ++dues.Purchases;
    SaveDues();
    return {itemId, std::string(Backend_Gem), price, dues.Device, dues.Purchases};
}

void Hold(const std::string& itemId, int price, int purchase) {
    Profile& profile = TheProfile();
    if (!profile.Dues.HeldItem.empty()) return;
    profile.Dues.HeldItem = itemId;
    profile.Dues.HeldPrice = price;
    profile.Dues.HeldPurchase = purchase;
    profile.SetGem(SaturatingSub(profile.Gem(), price));
    Run().HoldUnsaved = true;
    RequestSave({AccessKey::Base, AccessKey::Backend});
}

PurchaseOutcome PurchaseFailed(const online::PurchaseItem& purchase, const online::Failure& failure) {
    // A number that leaves none after it is not the backend's: its own come one at a time.
    if (failure.code == online::RefusalCode::kPurchaseVoid && failure.purchase && purchase.purchase != 0 &&
        *failure.purchase < std::numeric_limits<int>::max()) {
        BackendDues& dues = Dues();
        dues.Purchases = std::max(dues.Purchases, *failure.purchase);
        SaveDues();
        return PurchaseOutcome::NumberedAgain;
    }
    const bool gemsGo = LetsGemsGo(failure);
    if (gemsGo && failure.balance) TakeBalance(*failure.balance);
    if (gemsGo || !failure.code.empty()) return PurchaseOutcome::Refused;
    Hold(purchase.itemId, purchase.price, purchase.purchase);
    return PurchaseOutcome::Held;
}

online::GetInventory Inventory() {
    const BackendDues& dues = Dues();
    if (dues.HeldItem.empty() || dues.HeldPurchase == 0 || Run().HoldUnsaved) return {};
    return {dues.Device, dues.HeldPurchase};
}

void InventoryAnswered(const online::GetInventory& asked, const std::vector<online::Item>& items,
                       std::optional<int> balance) {
    const BackendDues& dues = Dues();
    // A purchase held by a game of before has no number, and any inventory settles it.
    if (!dues.HeldItem.empty() && asked.voidPurchase == dues.HeldPurchase) {
        Settle(std::ranges::any_of(items, [&](const online::Item& item) { return item.itemId == dues.HeldItem; }));
    }
    if (balance) TakeBalance(*balance);
}

void NamedChangeDone(const std::string& changeId) {
    std::erase_if(Dues().Gems, [&](const GemChange& change) { return change.Id == changeId; });
    SaveDues();
}

void Settle(bool bought) {
    Profile& profile = TheProfile();
    if (profile.Dues.HeldItem.empty()) return;
    if (!bought) profile.SetGem(SaturatingAdd(profile.Gem(), profile.Dues.HeldPrice));
    profile.Dues.HeldItem.clear();
    profile.Dues.HeldPrice = profile.Dues.HeldPurchase = 0;
    RequestSave({AccessKey::Base, AccessKey::Backend});
}

std::optional<int> GradeOwed() {
    const Profile& profile = TheProfile();
    // A backend without a grade has the first.
    if (profile.Grade <= std::max(profile.Dues.GradeSent, 1)) return std::nullopt;
    return profile.Grade;
}

void GradeTaken(int grade) {
    BackendDues& dues = Dues();
    if (grade == dues.GradeSent) return;
    dues.GradeSent = grade;
    SaveDues();
}

}  // namespace plinth::BackendLedger
