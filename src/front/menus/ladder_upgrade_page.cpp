/*
 * Gives out the box of an owed promotion first and lets the pictures catch up afterwards.
 * OnFirstFrame reads the owed grade, keeps the opened box in _reward and sets the bar running; the
 * end of that animation calls Arrive, which presents _reward and, for some grades, a card popup.
 * OpenBox then bursts the box and brings up the ending. The grade is handed along as an argument,
 * because PromotionOwed is already 0 when the bar arrives.
 */
#include "front/menus/ladder_upgrade_page.h"

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/emitters.h"
#include "front/home/unit_statue_unlocked.h"
#include "front/menus/grade_map.h"
#include "screen/framework/rotation_rays_ctrl.h"

namespace plinth {
namespace {

constexpr float kRunSeconds = 1.5f;

/// The box is no longer owed once it is in the profile, and both are stored together.
NotifyBoxOpen CreateOpenBox(const LadderTableData& grade) {
    NotifyBoxOpen contents = GameHelper::OpenBox({.Entry = grade.BoxGained, .Level = grade.Entry});
    TheProfile().PromotionOwed = 0;
    RequestSave({AccessKey::Base, AccessKey::Cards});
    return contents;
}

}  // namespace

void LadderUpgradePage::Describe(engine::Fields& fields) {
    BoxRevealPage::Describe(fields);
    fields.Link("Welcome", _welcome);
    fields.Link("Map", _map);
    fields.Link("ScrapSPS", _scrapSps);
    fields.Link("ScrapBlurSPS", _scrapBlurSps);
    fields.Link("BurstSPS", _burstSps);
    fields.Link("Rays", _rays);
}

void LadderUpgradePage::OnFirstFrame() {
    // Must be read before CreateOpenBox, which sets it to 0.
    const int grade = TheProfile().PromotionOwed;
    _welcome->SetText(LocalText::GRADE_WELCOME(grade));
    // The map starts one grade back: for an owed grade of 5 it is set up at 4, and the bar then
    // runs to the place of 5.
    _map->Init(grade - 1);
    // Into the profile at once, so that quitting during the celebration loses nothing.
    _reward = CreateOpenBox(GetRow<LadderTableData>(grade));

    engine::Node& bar = _map->ProgressBar();
    engine::Animate::Resize(bar, {GradeMap::PlaceOf(grade), bar.size.y}, kRunSeconds, engine::Ease::InCirc)
        .OnDone([this, grade] { Arrive(grade); });
    PlayEmitterAt(*_scrapSps, _scrapSps->Parent());
    PlayEmitterAt(*_scrapBlurSps, _scrapSps->Parent());
}

void LadderUpgradePage::Arrive(int grade) {
    _map->Reach(grade);
    PlayEmitterAt(*_burstSps, _map->Cell(grade));
    PresentBox(_reward);
    _rays->Object().position.x = GradeMap::PlaceOf(grade);
    _rays->Open();
    PlaySound(AssetName::UI_card_swallow);

    // A CardUnlock of 0 or less means that the grade brings no new card, so no popup covers the
    // box.
    if (const int card = GetRow<LadderTableData>(grade).CardUnlock; card > 0) {
        const auto announce = [card](UnitStatueUnlocked& popup) { popup.UnlockStatue(card); };
        OpenPopup<UnitStatueUnlocked>(AssetName::UnlockedCardPopup, announce, {.modal = true});
    }
}

void LadderUpgradePage::OpenBox() {
    BurstBox(0).OnDone([this] {
        ShowEnding();
        PlaySound(AssetName::UI_card_swallow);
    });
}

}  // namespace plinth
