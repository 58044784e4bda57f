/*
 * Runs the change from one scene to the next. On its first frame the page lets go of what the
 * scene being left held, then starts one routine that prepares the next scene's assets and loads
 * the scene itself. The names of both scenes come from GameData, so they have to be set before
 * this page opens. An exception on the way ends the routine in the failure message of
 * ProgressPage.
 */
#include "front/app/loading_page.h"

#include "battle/core/battle_core.h"
#include "core/assets/asset_bundle_manager.h"
#include "core/assets/audio_manager.h"
#include "core/assets/global_asset.h"
#include "core/assets/recycle_center.h"
#include "core/notifications/notification_queue.h"
#include "core/tables/presentation_rows.h"
#include "core/tables/table_data_manager.h"
#include "core/utils/random_x.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/rules/game_request.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "front/app/promotion.h"
#include "front/app/scene_assets.h"
#include "screen/effects/sprite_animation_library.h"

namespace plinth {
namespace {

using namespace engine;

// Other scenes have nothing of their own to give back here, and pass through only the first and
// last steps.
void UnloadAssetBundles(std::string_view exitScene) {
    RecycleCenter::Destroy();
    if (exitScene == SceneName::Home) {
        AudioManager::Instance().Clear();
        for (const SheetInBundle& home : kHomeSheets) GlobalAsset::DeleteSpriteSheet(home.sheet);
    } else if (exitScene == SceneName::Road) {
        AudioManager::Instance().Clear();
        SpriteAnimationLibrary::Clear();
        for (const std::string_view key : kBattleBundles) AssetBundleManager::UnloadAssetBundle(key);
    }
    // Comes last, because what the branches above have just let go of counts as unused only from
    // then on.
    AssetLibrary::Current().ReleaseUnused();
}

}  // namespace

void LoadingPage::Describe(Fields& fields) {
    ProgressPage::Describe(fields);
    fields.Link("Backgrounds", _backgrounds);
    fields.Link("Tips", _tips);
}

void LoadingPage::OnFirstFrame() {
    Stage::Current().timeScale = 1;
    UnloadAssetBundles(GameData::Instance().ExitScene);
    RandomBackground();
    RandomContent();
    Begin(Loading());
}

Routine LoadingPage::Loading() {
    // A copy kept in the routine's frame, so that the name holds across every wait below.
    const std::string scene = GameData::Instance().EnterScene;
    if (scene == SceneName::Home) co_await LoadTownAssetBundles();
    if (scene == SceneName::Road) co_await LoadBattleAssetBundles();

    // The scene's own steps fill the second half of the bar: done = 0.5 gives 75.
    Routine loading = Stage::Current().LoadSceneInSteps(scene, [this](float done) { SetProgress(50 + 50 * done); });
    co_await loading;
}

Routine LoadingPage::LoadTownAssetBundles() {
    // The leaderboard is queued only when no promotion was made just now.
    if (PromoteIfDue()) {
        QueueOwedGradeUp();
    } else if (BattleCore::Instance().Mode() == BattleMode::Tournament) {
        NotificationQueue::Instance().Push(NotificationName::NotifyLeaderboardPopup);
    }
    RequestSave({AccessKey::Base, AccessKey::Records, AccessKey::Achievements, AccessKey::Statistics});
    for (const auto& [bundle, sheet] : kHomeSheets) GlobalAsset::LoadSpriteSheet(bundle, sheet);
    GameRequest::OpenFreeBox();
    // Makes this function a coroutine, and lets one frame pass before the scene starts to load.
    co_await NextFrame{};
}

Routine LoadingPage::LoadBattleAssetBundles() {
    // Each bundle counts once it has arrived: exchange hands over the old value, so three bundles
    // give 10, 30 and 50, where the scene's own share begins.
    for (float percent = 10; const std::string_view key : kBattleBundles) {
        co_await AssetBundleManager::DownloadAssetBundle(key);
        SetProgress(std::exchange(percent, percent + 20));
    }
}

void LoadingPage::RandomBackground() { _backgrounds[RandomX().Range(0, std::ssize(_backgrounds))]->Show(); }

void LoadingPage::RandomContent() {
    const auto& tips = TableDataManager::GetRawDataTable<TipTableData>();
    const int count = static_cast<int>(std::ranges::distance(tips));
    // With an empty table there is no row to take, and the text stays as it was.
    if (count > 0) _tips->SetText(std::next(tips.begin(), RandomX().Range(0, count))->second.Content());
}

}  // namespace plinth
