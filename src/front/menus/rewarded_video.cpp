/*
 * Fills the game's advert placement with a popup that shows random statues in turn while a bar
 * fills and a countdown runs down. Install gives the advertising service a player that opens the
 * popup and moves the service's callback into it. OnFirstFrame lines up the parade of statues and
 * starts the progress over the same _seconds. A skip and the end of the progress both go through
 * End, which reports the result.
 */
#include "front/menus/rewarded_video.h"

#include <cmath>

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/card_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/online/ads_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/random.h"
#include "engine/tween/animate.h"
#include "screen/framework/rotation_rays_ctrl.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

constexpr std::string_view kTemplate = "RewardedVideo";
constexpr float kEntranceSeconds = 0.45f;

}  // namespace

void RewardedVideo::Install(AdsHelper& ads) {
    ads.Service().InstallPlayer(AdsHelper::placementId, [](online::Advertising::OnResult onResult) {
        OpenPopup<RewardedVideo>(kTemplate, [&](RewardedVideo& video) { video._onResult = std::move(onResult); },
                                 {.modal = true, .animated = false, .mask = 1});
    });
}

void RewardedVideo::Describe(engine::Fields& fields) {
    fields.Value("seconds", _seconds);
    fields.Value("statues", _statueCount);
    fields.Link("Exhibit", _exhibit);
    fields.Link("Photo", _photo);
    fields.Link("Name", _name);
    fields.Link("Countdown", _countdown);
    fields.Link("Bar", _bar);
    fields.Link("Rays", _rays);
    fields.Action("Skip", [this] { End(online::ShowResult::Skipped); });
}

void RewardedVideo::OnFirstFrame() {
    std::vector<const CardTableData*> cast;
    for (const auto& [entry, card] : TableDataManager::GetRawDataTable<CardTableData>()) cast.push_back(&card);

    const engine::Timeline parade(*this);
    for (int i = 0; i < _statueCount && !cast.empty(); ++i) {
        const CardTableData* card = engine::Random::Pick(cast);
        // A drawn card leaves the cast, so no statue comes twice; with fewer cards than
        // _statueCount the parade is shorter and its last statue stays.
        std::erase(cast, card);
        // By default each statue gets 5 / 4 = 1.25 seconds, which leaves room for its entrance of
        // 0.45.
        parade.Call([this, card] { Present(*card); }).Wait(_seconds / static_cast<float>(_statueCount));
    }
    _rays->Open();
    ShowProgress(0);
    engine::Animate::Progress(
        *this, _seconds, [this](float done) { ShowProgress(done); }, engine::Ease::Linear)
        .OnDone([this] { End(online::ShowResult::Finished); });
}

void RewardedVideo::Present(const CardTableData& card) {
    MonoUtils::SetStatueSprite(*_photo, card, 1);
    _name->SetText(card.Name());
    _exhibit->SetScale(0);
    engine::Animate::Scale(_exhibit, 1, kEntranceSeconds, engine::Ease::OutBack);
    PlaySound(AssetName::UI_card_placed);
}

void RewardedVideo::ShowProgress(float progress) {
    _bar->fill = progress;
    // Rounded up, so 2.5 seconds left read as 3, and 0 appears only at the very end.
    _countdown->SetText(static_cast<int>(std::ceil(_seconds * (1 - progress))));
}

void RewardedVideo::End(online::ShowResult result) {
    Close();
    // The callback leaves the member before it runs, so a second End would find it empty and
    // report nothing.
    if (const auto onResult = std::exchange(_onResult, {})) onResult(result);
}

}  // namespace plinth
