/*
 * Presents a box and, once it is opened, plays the reveal as one timeline. Init shows as many
 * medals as the box has; OpenBox hides them, bursts the box and adds a PinMedal step for each
 * statue above level 1 while medals last. The start of such a step also sets off the medal's sound
 * and the level-up text.
 */
#include "front/menus/open_box_page.h"

#include <array>

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "data/rules/box_rules.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/card_parts.h"
#include "front/home/unit_statue.h"

namespace plinth {
namespace {

constexpr float kRevealDelay = 0.5f;
constexpr float kMedalStartScale = 4;
constexpr float kMedalSeconds = 0.6f;
constexpr float kMedalPause = 0.2f;
constexpr float kLevelUpHeight = 256;
constexpr float kLevelUpSeconds = 0.5f;

void MedalSound(std::size_t index) {
    constexpr std::array kSounds{AssetName::UI_medal01, AssetName::UI_medal02, AssetName::UI_medal03};
    if (index < kSounds.size()) PlaySound(kSounds[index]);
}

}  // namespace

void OpenBoxPage::Describe(engine::Fields& fields) {
    BoxRevealPage::Describe(fields);
    fields.Link("StarIcons", _starIcons);
    fields.Link("LevelUpTxt", _levelUpTxt);
}

void OpenBoxPage::Init(const NotifyBoxOpen& notify) {
    PresentBox(notify);
    ShowFirst(_starIcons, notify.box.Medal);
}

void OpenBoxPage::OpenBox() {
    ShowFirst(_starIcons, 0);
    const engine::Timeline reveal = BurstBox(kRevealDelay);
    for (std::size_t medal = 0; const auto& statue : Statues()) {
        // A statue at level 1 uses up no medal: with levels 1, 3 and 2, medal 0 goes to the second
        // statue and medal 1 to the third.
        if (statue->TheCard()->Level() > 1 && medal < _starIcons.size())
            reveal.Then(PinMedal(medal++, statue->Object())).Wait(kMedalPause);
    }
    reveal.OnDone([this] { ShowEnding(); });
}

engine::Tween OpenBoxPage::PinMedal(std::size_t index, engine::Node& statue) {
    engine::Node& medal = _starIcons[index]->Object();
    medal.SetParent(statue);
    medal.SetAnchor({1, 1});
    medal.position = -medal.size / 2;
    medal.SetScale(kMedalStartScale);

    // The medals are placed and enlarged while the timeline is still being built, so each is shown
    // only when its own step starts.
    return engine::Animate::Scale(medal, 1, kMedalSeconds, engine::Ease::OutExpo).OnStart([=, this, &medal, &statue] {
        medal.Show();
        MedalSound(index);
        FloatLevelUp(statue);
    });
}

void OpenBoxPage::FloatLevelUp(engine::Node& statue) {
    // One text serves all statues. Its 0.5 s float is over before the next medal starts, 0.6 + 0.2
    // s after this one, so hiding it at the end never cuts off the next float.
    _levelUpTxt->SetParent(statue);
    _levelUpTxt->position = {1, 1};
    _levelUpTxt->Show();
    engine::Animate::MoveY(_levelUpTxt, kLevelUpHeight, kLevelUpSeconds).OnDone([this] { _levelUpTxt->Hide(); });
}

}  // namespace plinth
