/*
 * Stages the opening of a box in three steps that a derived page calls in order. PresentBox sets
 * the box shaking and spawns a hidden statue per card, BurstBox ends the shaking and chains the
 * statues' tweens, and ShowEnding brings up the money panel and the button. The steps share
 * _statues and _shake. PresentBox adds to _statues without emptying it, so it should run once per
 * page.
 */
#include "front/menus/box_reveal_page.h"

#include "core/assets/asset_loader.h"
#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "data/rules/box_rules.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/unit_statue.h"
#include "front/menus/box_looks.h"
#include "screen/effects/bursts.h"
#include "screen/framework/rotation_rays_ctrl.h"

namespace plinth {
namespace {

struct Grid {
    int columns = 0;
    engine::Vec2 cell;
    float bodyScale = 1;
};

// Eight cards fill 4 by 2 cells, 1024 by 800 in all; twelve get smaller cells, 6 by 2, or 1080 by
// 560.
constexpr Grid GridFor(int cardCount) { return cardCount <= 8 ? Grid{4, {256, 400}, 1} : Grid{6, {180, 280}, 0.7f}; }

constexpr float kShakeDegrees = 25;

}  // namespace

void BoxRevealPage::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("Box", _box);
    fields.Link("BoxRays", _boxRays);
    fields.Link("Closed", _closed);
    fields.Link("StatuePanel", _statuePanel);
    fields.Link("MoneyPanel", _moneyPanel);
    fields.Link("GemIcon", _gemIcon);
    fields.Link("GemValue", _gemValue);
    fields.Link("OkButton", _okButton);
    fields.Action("OpenBox", [this] { OpenBox(); });
}

void BoxRevealPage::Close() {
    Popup::Close();
    GameData::Instance().ShowGems(false);
}

void BoxRevealPage::PresentBox(const NotifyBoxOpen& notify) {
    _closed->Show();
    _boxRays->Open();
    _box->sprite = BoxPicture(notify.box.Entry);
    _shake = engine::Animate::Wobble(_box, kShakeDegrees, 1).Forever();

    const int count = static_cast<int>(notify.cards.size());
    const Grid grid = GridFor(count);
    // Rounds up so that a part-filled row counts: 9 cards in 6 columns give (9 + 5) / 6 = 2 rows.
    const int rows = (count + grid.columns - 1) / grid.columns;
    _statuePanel->columns = grid.columns;
    _statuePanel->cell = grid.cell;
    _statuePanel->Object().size = grid.cell * engine::Vec2{static_cast<float>(grid.columns), static_cast<float>(rows)};

    for (const CardPtr& card : notify.cards) {
        auto& statue = AssetLoader::Spawn<UnitStatue>({AssetInfoKey::MiscTemplates, AssetName::UnitStatue},
                                                      &_statuePanel->Object());
        statue.Hide();
        statue.InitInOpenBox(card);
        statue.SetInnerScale(grid.bodyScale);
        _statues.emplace_back(statue);
    }

    _gemValue->SetText(notify.Gem);
    _gemValue->Show(notify.Gem != 0);
    _gemIcon->Show(notify.Gem != 0);
    PlaySound(AssetName::UI_battle_win);
}

engine::Timeline BoxRevealPage::BurstBox(float delay) {
    MonoUtils::BurstFX(_box->Object());
    PlaySound(AssetName::UI_card_swallow);
    // The wobble repeats forever, so it has to be cancelled by hand.
    _shake.Cancel();
    _closed->Hide();

    const engine::Timeline reveal = engine::Timeline(*this).Wait(delay);
    // Each tween is added to the same timeline, so the statues appear in the order of the cards,
    // and a caller's further steps come after the last one.
    for (const auto& statue : _statues) reveal.Then(statue->TweenInOpenBox());
    return reveal;
}

void BoxRevealPage::ShowEnding() {
    _moneyPanel->Show();
    _okButton->Show();
}

}  // namespace plinth
