/*
 * Dresses a statue for each place it is shown in. The Init methods all pass through
 * InitPhotoAndCost, which puts the parts back to a plain state, and then change what their place
 * needs, so a statue that is used again does not show the last card's stars or band. For a box the
 * work is split: InitInOpenBox shows the frame, and the tween from TweenInOpenBox reveals quality,
 * cost and shadow when it is done.
 */
#include "front/home/unit_statue.h"

#include "core/assets/audio_manager.h"
#include "core/settings/game_setting.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/rules/descriptions.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/card_parts.h"
#include "front/home/emitters.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

void UnitStatue::Describe(Fields& fields) {
    fields.Link("Bg", _bg);
    fields.Link("Photo", _photo);
    fields.Link("Quality", _quality);
    fields.Link("ExtraIcon", _extraIcon);
    fields.Link("Extra", _extra);
    fields.Link("Stars", _stars);
    fields.Link("Cost", _cost);
    fields.Link("Shadow", _shadow);
    fields.Link("SelectedShadow", _selectedShadow);
    fields.Link("Brand", _brand);
    fields.Link("HaloSPS", _haloSPS);
    fields.Link("StarSPS", _starSPS);
}

void UnitStatue::Init(CardPtr card) {
    _card = std::move(card);
    InitPhotoAndCost(_card->Entry());
    InitQualityAndExtra();
    // Has to follow InitPhotoAndCost, which hides the brand.
    _brand->Show(_card->IsNew);
}

void UnitStatue::InitInDragObject(CardPtr card) {
    _card = std::move(card);
    InitPhotoAndCost(_card->Entry());
    // InitPhotoAndCost turns the shadow on through SetSelected(false), so it can only be hidden
    // afterwards.
    _shadow->Hide();
}

void UnitStatue::InitInOpenBox(CardPtr card) {
    InitInDragObject(std::move(card));
    _cost->Parent().Hide();
    _bg->sprite = StatueSheetSprite(GameSetting::CardQualityFrame().At(_card->Quality));
    _bg->Show();
}

void UnitStatue::InitInUnlockedPopup(int cardEntry) {
    // Without a card Click does nothing, and TweenInOpenBox, which reads the card, must not be
    // called until another Init has supplied one.
    _card = nullptr;
    InitPhotoAndCost(cardEntry);
}

Tween UnitStatue::TweenInOpenBox() {
    const float scale = _card->Row().StatueScale;
    // Set at once, before the tween starts: with a StatueScale of 1.2 the photo shrinks from 2.4
    // to 1.2.
    _photo->Object().SetScale(2 * scale);
    return Animate::Scale(_photo, scale, 0.2f, Ease::OutExpo)
        .OnStart([this] {
            Show();
            PlaySound(AssetName::UI_card_placed);
        })
        .OnDone([this] { ShowInOpenBox(); });
}

void UnitStatue::SetSelected(bool selected) {
    _selectedShadow->Show(selected);
    _shadow->Show(!selected);
}

void UnitStatue::Click() {
    if (!_interactable || !_card) return;
    // Clears the mark on the card as well as the brand, or the next Init with this card would show
    // the brand again.
    _card->IsNew = false;
    HideBrand();
}

void UnitStatue::InitPhotoAndCost(int cardEntry) {
    const auto& row = GetRow<CardTableData>(cardEntry);
    MonoUtils::SetStatueSprite(*_photo, row, 1);
    _cost->SetText(row.Cost);
    _cost->Parent().Show();
    _bg->Hide();
    _quality->Hide();
    ShowFirst(_stars, 0);
    SetSelected(false);
    HideBrand();
}

void UnitStatue::InitQualityAndExtra() {
    ShowFirst(_stars, _card->Star());
    // Stars are shown for every quality, but a white card stops here, with its band still hidden
    // by InitPhotoAndCost.
    if (_card->Quality == kCardQuality::White) return;
    _extraIcon->sprite = AuraIcon(*_card);
    _extra->SetText(std::to_string(_card->ExtraValue) + LocalText::PERCENT());
    _quality->sprite = StatueSheetSprite(GameHelper::GetQualityBandName(_card->Quality, _card->ExtraType, true));
    _quality->Show();
}

void UnitStatue::ShowInOpenBox() {
    InitQualityAndExtra();
    _cost->Parent().Show();
    _shadow->Show();
    // These effects belong to orange and blue cards only; the others appear without one.
    if (_card->Quality == kCardQuality::Orange) PlayEmitterAt(*_starSPS, _starSPS->Parent());
    if (_card->Quality == kCardQuality::Blue) PlayEmitterAt(*_haloSPS, _haloSPS->Parent());
}

}  // namespace plinth
