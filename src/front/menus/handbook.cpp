/*
 * Fills the handbook on its first frame with one item per row of the card table, unlocked or not.
 * Fill sets an item's look from the profile and connects its click to PopupDetail, which opens the
 * statue's detail popup. Items are not updated after that.
 */
#include "front/menus/handbook.h"

#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "front/home/unit_statue_unlocked.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr Color kLockedPhoto = Color::Grey(0.25f);
constexpr Color kUnlockedState{0, 0.5f, 0, 1};
constexpr Color kLockedState{1, 0, 0, 1};

// Empty for a card with no unlock entry, or with one of another type, so its state label stays
// blank.
std::string LockTip(int cardEntry) {
    const CardUnlock* unlock = GameData::Instance().CardUnlockDict.Find(cardEntry);
    if (unlock && unlock->type == UnlockType::Ladder) return LocalText::UNLOCK_NEED_GRADE();
    if (unlock && unlock->type == UnlockType::Shop) return LocalText::UNLOCK_NEED_SHOPPING();
    return "";
}

}  // namespace

void Handbook::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Link("UnlockNumber", _unlockNumber);
    fields.Link("ItemTemplate", _itemTemplate);
}

void Handbook::OnFirstFrame() {
    const auto& rows = TableDataManager::GetRawDataTable<CardTableData>();
    for (const auto& [entry, row] : rows) Fill(_itemTemplate->Copy(), row);
    // Goes only once the last copy has been made, so that no blank item is left in the list.
    _itemTemplate->Destroy();
    // Reads as the word, a gap, the number unlocked, a divider and the number of all cards in the
    // table.
    _unlockNumber->SetText(fmt::format("{}{}{}{}{}", LocalText::UNLOCKED(), LocalText::BLANKSPACE(),
                                       TheProfile().CardUnlocked().size(), LocalText::DIV(), rows.size()));
}

void Handbook::Fill(Node& item, const CardTableData& row) {
    const bool unlocked = TheProfile().IsUnlocked(row.Entry);
    item.SetName(row.Statue);
    // Captures the entry by value, so the handler does not depend on the row.
    item.Get<Button>().click.Connect(*this, [this, entry = row.Entry] { PopupDetail(entry); });
    item.Get<Text>("Name").SetText(row.Name());
    item.Get("Lock").Show(!unlocked);

    auto& photo = item.Get<Image>("Photo");
    MonoUtils::SetStatueSprite(photo, row, 1);
    photo.color = unlocked ? kWhite : kLockedPhoto;

    auto& state = item.Get<Text>("State");
    state.SetText(unlocked ? LocalText::UNLOCKED() : LockTip(row.Entry));
    state.color = unlocked ? kUnlockedState : kLockedState;
}

void Handbook::PopupDetail(int cardEntry) {
    // Clicks are ignored while another popup lies on top, so a second one does not open a second
    // detail popup.
    if (!MonoPopupRoot::Instance().IsOnTop(Object())) return;
    OpenPopup<UnitStatueUnlocked>(AssetName::UnlockedCardPopup, [&](auto& popup) { popup.ShowDetail(cardEntry); });
}

}  // namespace plinth
