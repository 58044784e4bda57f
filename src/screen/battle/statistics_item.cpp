/*
 * Fills one row of the damage table with a unit kind's portrait, count, survival time and damage.
 * The bar starts almost empty and grows to its share of the parent's width, and only then does the
 * damage figure appear.
 */
#include "screen/battle/statistics_item.h"

#include "core/settings/game_constant.h"
#include "core/tables/card_rows.h"
#include "core/tables/local_text.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float kStatueScale = 0.4f;

// Scans the card table for the card that generates this unit. A unit that no card generates falls
// back to the row of CARD_ENTRY_MIN.
const CardTableData& CardOfUnit(int unitEntry) {
    for (const auto& [entry, card] : TableDataManager::GetRawDataTable<CardTableData>()) {
        if (card.Generate == unitEntry) return card;
    }
    return GetRow<CardTableData>(GameConstant::CARD_ENTRY_MIN);
}

}  // namespace

void StatisticsItem::Describe(Fields& fields) {
    fields.Link("Icon", _icon);
    fields.Link("Bar", _bar);
    fields.Link("Damage", _damage);
    fields.Link("Number", _number);
    fields.Link("Survival", _survival);
    fields.Value("BlueBar", _blueBar);
    fields.Value("RedBar", _redBar);
}

void StatisticsItem::Init(const DamageTotal& data, float fillAmount, int survival, kAlliance side) {
    MonoUtils::SetStatueSprite(*_icon, CardOfUnit(data.UnitEntry), kStatueScale);
    _number->SetText(LocalText::MUL() + std::to_string(data.UnitCount));
    // Whole seconds only: were GAME_FPS 30, 100 ticks would read 3.
    _survival->SetText(std::to_string(survival / GameConstant::GAME_FPS) + LocalText::TIME_SECOND());
    _damage->SetText(data.Damage);
    _damage->Hide();

    _bar->sprite = side == kAlliance::Blue ? _blueBar : _redBar;
    Vec2& size = _bar->Object().size;
    size.x = 1;
    // A growth left from an earlier Init would go on resizing the same bar.
    _growth.Cancel();
    _growth =
        Animate::Resize(_bar, {_bar->Parent().Width() * fillAmount, size.y}, 1).OnDone([this] { _damage->Show(); });
}

}  // namespace plinth
