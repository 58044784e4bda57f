/*
 * Drives the panel of the selected card, including the preview of a fuse and the gradual count of
 * experience after it. Redraw chooses between `_card`, which a preview is drawn from, and
 * `_upgradeCard`, a copy that OnFixedStep moves forward a little at a time. In a drag, DragStart
 * works out the result, DragTest switches the preview on and off, and DragEnd drops it. After a
 * fuse, StartUpgradeCardExpAndAttributes has to come before SwallowFX, which starts counting only
 * if some experience has been set aside.
 */
#include "front/home/unit_resume.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "core/tables/battle_rows.h"
#include "data/model/game_data.h"
#include "data/rules/deck_rules.h"
#include "data/rules/descriptions.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/effects/bursts.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float kPhotoScaleStart = 0.5f;
constexpr float PHOTO_SCALE_END = 1.4f;
constexpr float PHOTO_SCALE_DURATION = 0.2f;
/// How much narrower than its track a full bar is.
constexpr float kBarInset = 10;
/// The experience of a fuse is counted up in about this many fixed steps.
constexpr int kUpgradeSteps = 40;
constexpr std::array kRows{kUnitAttributeKey::Health, kUnitAttributeKey::Damage, kUnitAttributeKey::MovementSpeed,
                           kUnitAttributeKey::HitSpeed};

/// How full the bar is when the card stands at `progress`.
float ExpFraction(const Card& card, CardProgress progress) {
    const int needed = GameHelper::ExpToNextLevel(card, progress.level);
    // A card at its top level, or one whose next level needs nothing, shows a full bar, which also
    // keeps zero out of the division. Otherwise 30 of 120 gives 0.25.
    if (progress.level >= GameHelper::MaxLevel(card) || needed <= 0) return 1;
    return static_cast<float>(progress.exp) / static_cast<float>(needed);
}

}  // namespace

void UnitResume::Describe(Fields& fields) {
    fields.Link("GlowFrame", _glowFrame);
    fields.Link("Photo", _photo);
    fields.Link("Quality", _quality);
    fields.Link("Extra", _extra);
    fields.Link("ExtraIcon", _extraIcon);
    fields.Link("Name", _name);
    fields.Link("Cost", _cost);
    fields.Link("Stars", _stars);
    fields.Link("Level", _level);
    fields.Link("ExpBar", _expBar);
    fields.Link("ExpBar2", _previewBar);
    fields.Link("LevelMax", _levelMax);
    fields.Link("Attributes", _attributes);
    fields.Link("Ability", _ability);
}

void UnitResume::OnCreated() { NullCard(); }

void UnitResume::Init(CardPtr card) {
    _card = std::move(card);
    _upgradeRemain = 0;
    _upgrading = _previewing = false;
    if (!_card) return NullCard();

    const CardTableData& row = _card->Row();
    MonoUtils::SetStatueSprite(*_photo, row, kPhotoScaleStart);
    // The old growth is cancelled first, so that two tweens do not pull at the same scale when
    // cards are selected in quick succession.
    _photoGrowth.Cancel();
    _photoGrowth = Animate::Scale(_photo, PHOTO_SCALE_END * row.StatueScale, PHOTO_SCALE_DURATION, Ease::OutBack);
    _name->SetText(row.Name());
    _cost->SetText(row.Cost);
    ShowFirst(_stars, _card->Star());
    _ability->Init(row);
    SetAura();
    // The copy has to be taken before Redraw, which draws from it whenever no preview is on.
    _upgradeCard = *_card;
    Redraw();
}

void UnitResume::DragStart(const Card& dragCard) {
    _afterFuse.reset();
    // Compared by ID, so picking up the selected card itself offers no fuse. The result is worked
    // out once here, and DragTest only checks that there is one.
    if (_card && _card->ID() != dragCard.ID())
        _afterFuse = GameHelper::CardExpIncrease(*_card, GameHelper::CalExpGained(dragCard));
}

bool UnitResume::DragTest(Vec2 screenPosition) {
    const bool inside = Object().Contains(screenPosition);
    // Redraws only when the point crosses the panel's edge, not on each call. With no fuse to
    // preview, the caller still learns whether the point is inside.
    if (_afterFuse && inside != _previewing) {
        _previewing = inside;
        Redraw();
    }
    return inside;
}

void UnitResume::DragEnd() {
    _afterFuse.reset();
    _previewing = false;
    if (_card) Redraw();
}

void UnitResume::StartUpgradeCardExpAndAttributes(const Card& dragCard) {
    _upgradeRemain = SaturatingAdd(_upgradeRemain, GameHelper::CalExpGained(dragCard));
    // At least one point a step, so that small gains still finish: 1000 goes by 25 in 40 steps,
    // 100 by 2 in 50, and 30 by 1 in 30. A fuse added during a count sets the speed anew from the
    // joint remainder.
    _upgradeSpeed = std::max(_upgradeRemain / kUpgradeSteps, 1);
}

void UnitResume::SwallowFX() {
    _upgrading = _upgradeRemain > 0;
    MonoUtils::BurstFX(_photo->Parent());
}

void UnitResume::OnFixedStep() {
    if (!_upgrading) return;
    // The last step takes only what is left: 95 at 2 a step ends with a single point, so the sum
    // added is exact.
    const int added = std::min(_upgradeRemain, _upgradeSpeed);
    _upgradeRemain -= added;
    _upgrading = _upgradeRemain > 0;

    const auto [level, exp] = GameHelper::CardExpIncrease(_upgradeCard, added);
    _upgradeCard.SetLevel(level);
    _upgradeCard.Exp = exp;
    Redraw();
}

void UnitResume::NullCard() {
    _glowFrame->Hide();
    _photo->SetEnabled(false);
    _quality->Hide();
    for (const auto& text : {_name, _cost, _level}) text->SetText("");
    ShowFirst(_stars, 0);
    SetBar(*_expBar, 0);
    SetBar(*_previewBar, 0);
    _levelMax->Hide();
    for (const auto& attribute : _attributes) attribute->SetNoCard();
    _ability->Hide();
}

void UnitResume::SetAura() {
    // A white card, or one whose target has no unit row, hides the band and leaves the aura's text
    // and icon as they were.
    const auto* target = _card->Quality == kCardQuality::White ? nullptr : FindRow<UnitTableData>(_card->ExtraTarget());
    _quality->Show(target != nullptr);
    if (!target) return;
    _extra->SetText(LocalText::EXTRA_WORD(_card->ExtraValue, target->Name()));
    _extraIcon->sprite = AuraIcon(*_card);
    _quality->sprite = UiSprite(GameHelper::GetQualityBandName(_card->Quality, _card->ExtraType, false));
}

void UnitResume::Redraw() {
    const Card& card = _previewing ? *_card : _upgradeCard;
    // Only a preview that gains a level passes a target level on; a fuse that merely adds
    // experience shows no gain beside the attributes.
    const bool rises = _previewing && _afterFuse->level > card.Level();
    _glowFrame->Show(_previewing);
    // Sets the level text and both bars afresh, so it has to run before PreviewCardExp, which
    // appends to that text and overrides the bars.
    SetCardExp(card);
    if (_previewing) PreviewCardExp(card, *_afterFuse);
    SetCardAttributes(card, rises ? std::optional(_afterFuse->level) : std::nullopt);
}

void UnitResume::SetCardExp(const Card& card) {
    _level->SetText(LocalText::SHORT_LEVEL(card.Level()));
    SetBar(*_expBar, ExpFraction(card, {card.Level(), card.Exp}));
    SetBar(*_previewBar, 0);
    _levelMax->Show(card.Level() >= GameHelper::MaxLevel(card));
}

void UnitResume::PreviewCardExp(const Card& card, CardProgress after) {
    SetBar(*_previewBar, ExpFraction(card, after));
    // Within one level both bars share a scale, and the preview bar simply reaches further. From
    // level 3 to 5 the text gains a marker for 2, and the current bar is emptied because the
    // preview bar now measures level 5.
    if (after.level <= card.Level()) return;
    _level->SetText(_level->String() + LocalText::LEVEL_UP_LIME(after.level - card.Level()));
    SetBar(*_expBar, 0);
    _levelMax->Show(after.level >= GameHelper::MaxLevel(card));
}

void UnitResume::SetCardAttributes(const Card& card, std::optional<int> toLevel) {
    const Deck* deck = TheProfile().GetDeck(card);
    const std::vector<Card> formation = deck ? GameHelper::GetCardsInMyDeck(*deck) : std::vector<Card>{};
    for (std::size_t row = 0; row < kRows.size(); ++row)
        _attributes.at(row)->SetAttribute(card, kRows[row], formation, toLevel);
}

void UnitResume::SetBar(Node& bar, float fraction) const {
    // In a track 210 wide, a full bar is 200 and a quarter is 50. The inset comes off before
    // scaling, so a fraction of zero gives no width at all.
    bar.size.x = (bar.Parent()->Width() - kBarInset) * fraction;
}

}  // namespace plinth
