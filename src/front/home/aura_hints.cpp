/*
 * Finds the auras that pass between one piece and the others on the board, and floats a
 * short-lived hint over each receiver it picks: green and rising for a gain, red and sinking for a
 * loss. ExtraFX chooses the pairs and ShowHint draws one of them.
 */
#include "front/home/aura_hints.h"

#include "base/arithmetic.h"
#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "data/rules/card_rules.h"
#include "engine/tween/animate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float ExtraFX_Offset_Y = 16;
constexpr float ExtraFX_Duration = 0.5f;
constexpr float ExtraFX_Delay = 0.5f;
constexpr Color ExtraFX_Add{0.15f, 0.85f, 0.3f, 1};
constexpr Color ExtraFX_Remove{0.9f, 0.25f, 0.25f, 1};

// Works in one direction only, so each pair has to be asked both ways round.
bool Strengthens(const Card& giver, const Card& receiver) {
    return giver.ExtraType != CardExtraType::None && giver.ExtraTarget() == receiver.Entry();
}

}  // namespace

void AuraHints::ExtraFX(const Chess& chess, bool added, std::span<const Ref<Chess>> pieces) {
    int received = 0;
    for (const auto& other : pieces) {
        // A piece just added is in the list itself.
        if (other == &chess) continue;
        if (Strengthens(*chess.TheCard(), *other->TheCard())) {
            ShowHint(*chess.TheCard(), *other, added, 0);
        } else if (added && Strengthens(*other->TheCard(), *chess.TheCard())) {
            // These hints all appear over the same piece, so each waits its turn: the third has
            // index 2 and starts after 1 second. Those over other pieces start at once. When a
            // piece is taken off, what it received itself is not shown.
            ShowHint(*other->TheCard(), chess, added, received++);
        }
    }
}

void AuraHints::ShowHint(const Card& giver, const Chess& receiver, bool added, int delayIndex) {
    const bool attack = giver.ExtraType == CardExtraType::AttackAura;
    // Any other kind of extra has no hint.
    if (!attack && giver.ExtraType != CardExtraType::HealthAura) return;
    const auto attribute = attack ? kUnitAttributeKey::Damage : kUnitAttributeKey::Health;
    const float base = GameHelper::GetAttributeValue(attribute, *receiver.TheCard());

    Node& hint = AssetLoader::Spawn({AssetInfoKey::MiscTemplates, AssetName::CardExtraHint}, &Object());
    hint.Get<Image>("Icon").sprite = UiSprite(attack ? SpriteName::AttributeAttack : SpriteName::AttributeHealth);
    auto& amount = hint.Get<Text>("Amount");
    // The extra value is a percentage of the receiver's own attribute: 20 on a base of 150 shows
    // 30.
    amount.SetText(ToInt(giver.ExtraValue * base / 100));
    amount.color = added ? ExtraFX_Add : ExtraFX_Remove;

    const Vec2 low = receiver.Object().WorldPosition();
    const Vec2 high = low + Vec2{0, ExtraFX_Offset_Y};
    // Kept out of sight until its delay is over, when OnStart shows it.
    hint.Hide();
    hint.SetWorldPosition(added ? low : high);
    Animate::MoveInWorld(hint, added ? high : low, ExtraFX_Duration)
        .Delay(ExtraFX_Delay * delayIndex)
        .OnStart([&hint] { hint.Show(); })
        .OnDone([&hint] { hint.Destroy(); });
}

}  // namespace plinth
