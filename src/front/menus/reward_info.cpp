/*
 * Runs one popup in two forms, chosen by which Init is called. For a slot, the box is looked up by
 * index whenever it is needed; Refresh redraws time, price and button at each fixed step, and
 * OpenBox decides from the box's state at the moment of the tap. For the shop, _index stays empty,
 * so Refresh, OpenBox and WatchVideo return at once and the buy button does the work. A finished
 * video changes the box in the profile, and the next Refresh shows it.
 */
#include "front/menus/reward_info.h"

#include "core/notifications/notification_center.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/ads_helper.h"
#include "data/online/global_network.h"
#include "data/rules/box_rules.h"
#include "data/rules/game_request.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "front/home/card_parts.h"
#include "front/menus/box_looks.h"
#include "front/menus/purchase.h"
#include "screen/framework/standard_hint.h"

namespace plinth {
namespace {

using GameConstant::ADVERTISE_REDUCE_MINUTE;

// A second tap meant for the button's old label ("Unlock") comes within about a quarter of a second of the first, as
// in a double tap. Reading a new label and its price, and deciding to pay it, takes a player longer than 0.4 s, so the
// guard stops the one and never holds up the other.
constexpr double kSecondsToSeeANewLabel = 0.4;

bool IsVideoReady() {
    AdsHelper* ads = AdsHelper::Instance();
    return ads && ads->Service().IsReady(AdsHelper::placementId);
}

// Works from the slot number and not from the popup, which may be closed by the time the video
// ends. The slot may be empty by then too, so the box is looked up again; the count of finished
// videos goes up either way.
void HandleShowResult(int slot, online::ShowResult result) {
    if (result != online::ShowResult::Finished) return;

    if (Box* box = TheProfile().GetBox(slot)) {
        // Moving the timestamp back shortens the wait that is left.
        box->OpenTimestamp -= ADVERTISE_REDUCE_MINUTE * Clock::kMinute;
        RequestSave({AccessKey::Boxs});
        StandardHint::Tell(LocalText::AD_FINISHED_TITLE(), LocalText::AD_FINISHED_CONTENT(ADVERTISE_REDUCE_MINUTE));
    }
    GlobalNetwork::Instance()->UpdateUserData(Backend_Ads, std::to_string(++GameData::Instance().AdsNumber));
}

}  // namespace

void RewardInfo::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("Name", _name, "Title");
    fields.Link("BoxIcon", _boxIcon);
    fields.Link("StarIcons", _starIcons);
    fields.Link("GradeNumber", _gradeNumber);
    fields.Link("StatueNumber", _statueNumber);
    fields.Link("Tips", _tips);
    fields.Link("ClockPanel", _clockPanel);
    fields.Link("ClockIcon", _clockIcon);
    fields.Link("Countdown", _countdown);
    fields.Link("OpenButton", _openButton);
    fields.Link("OpenText", _openText);
    fields.Link("OpenCostIcon", _openCostIcon);
    fields.Link("OpenCostValue", _openCostValue);
    fields.Link("VideoLabel", _videoLabel, "VideoButton/Label");
    fields.Link("BuyButton", _buyButton);
    fields.Link("BuyPrice", _buyPrice);
    fields.Action("OpenBox", [this] { OpenBox(); });
    fields.Action("WatchVideo", [this] { WatchVideo(); });
}

void RewardInfo::Init(int index) {
    _index = index;
    _videoLabel->SetText(LocalText::SKIP_N_MINUTES(ADVERTISE_REDUCE_MINUTE));
    if (const Box* box = TheBox()) ShowKind(GetRow<BoxTableData>(box->Entry), box->Medal);
    Refresh(Clock::Now());
}

void RewardInfo::Init(const ShopTableData& data) {
    ShowKind(GetRow<BoxTableData>(data.GoodsValue), 0);
    _clockPanel->Hide();
    _openButton->Hide();
    // The label sits inside the video button, so hiding its parent hides the whole button.
    _videoLabel->Parent().Hide();
    _buyPrice->SetText(data.Price);
    _buyButton->Show();
    // The handler keeps a reference, so the row passed to Init must live as long as the button can
    // be tapped.
    _buyButton->click.Replace(*this, [this, &data] { Buy(data); });
}

const Box* RewardInfo::TheBox() const { return _index ? TheProfile().GetBox(*_index) : nullptr; }

void RewardInfo::ShowKind(const BoxTableData& kind, int medals) {
    _name->SetText(kind.Name());
    _boxIcon->sprite = BoxPicture(kind.Entry);
    ShowFirst(_starIcons, medals);
    _gradeNumber->SetText(TheProfile().Grade);
    _statueNumber->SetText(kind.Statues);
    _tips->SetText(kind.Description());
}

void RewardInfo::Refresh(Clock::Ticks now) {
    const Box* box = TheBox();
    if (!box) return;

    const bool due = IsDue(*box, now);
    const bool counting = box->Unlocked && !due;
    // Only one way is left for a locked box while another one is opening: to pay gems. With no
    // other box opening, it can be unlocked without gems.
    const bool waitsForAnother = !box->Unlocked && GameHelper::TheNumberOfBoxOpening(now) > 0;
    const bool costsGems = counting || waitsForAnother;

    _tips->SetText(waitsForAnother ? LocalText::BOX_OTHER_UNLOCKING() : GetRow<BoxTableData>(box->Entry).Description());
    _clockPanel->Show(!due);
    _clockIcon->sprite = BoxTimeIcon(*box);
    _countdown->SetText(BoxTimeText(*box, now));
    // Set only when the button changes to asking for gems. Refresh runs at each step and would
    // otherwise keep pushing the time on, so that no tap ever counted. A change at stage time 10.0
    // lets gem taps through from 10.4; a popup that opens with a gem price starts with the same
    // wait.
    if (costsGems && !_asksForGems) _gemTapsFrom = engine::Stage::Current().Time() + kSecondsToSeeANewLabel;
    _asksForGems = costsGems;
    _openText->SetText(costsGems ? LocalText::BOX_OPEN_DIRECTLY()
                       : due     ? LocalText::BOX_OPEN()
                                 : LocalText::BOX_UNLOCK());
    _openCostIcon->Show(costsGems);
    _openCostValue->Show(costsGems);
    _openCostValue->SetText(GameHelper::BoxOpenPrice(*box, now));
    _videoLabel->Parent().Show(counting && IsVideoReady());
}

void RewardInfo::OpenBox() {
    const Box* box = TheBox();
    if (!box) return;

    const Clock::Ticks now = Clock::Now();
    if (!box->Unlocked && GameHelper::TheNumberOfBoxOpening(now) == 0) {
        // Refreshed at once, so that the gem label and its waiting time begin with the unlocking
        // tap itself.
        if (GameRequest::UnlockBox(*_index)) Refresh(now);
    } else if (GameHelper::BoxOpenPrice(*box, now) > 0 && engine::Stage::Current().Time() < _gemTapsFrom) {
        // Only a tap that would cost gems is dropped; at a price of 0 the box opens without the
        // wait.
        return;
    } else if (GameRequest::OpenSlotBox(*_index)) {
        Close();
    }
}

void RewardInfo::WatchVideo() const {
    if (!_index || !IsVideoReady()) return;
    // The slot is copied, so the callback needs nothing from this popup.
    const auto onResult = [slot = *_index](online::ShowResult result) { HandleShowResult(slot, result); };
    AdsHelper::Instance()->Service().Show(AdsHelper::placementId, onResult);
}

void RewardInfo::Buy(const ShopTableData& data) {
    // No result comes back, so the popup closes and the shop is told to close after a refused
    // purchase as well.
    MonoUtils::PurchaseByGem(data);
    Close();
    Post(NotificationName::NotifyCloseShop);
}

}  // namespace plinth
