#include "front/app/cover_page.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/assets/asset_loader.h"
#include "core/assets/global_asset.h"
#include "core/settings/game_setting.h"
#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/online/global_network.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/bookkeeping.h"
#include "data/rules/streak_rules.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "engine/ui/text_layout.h"
#include "front/app/promotion.h"
#include "front/app/scene_assets.h"
#include "front/app/version.h"

namespace plinth {
namespace {

using namespace engine;

constexpr std::array kBundlesInOrder{
    AssetInfoKey::AllTables,     AssetInfoKey::UiTextures,    AssetInfoKey::CardTextures,
    AssetInfoKey::MiscTemplates, AssetInfoKey::FXTemplates,   AssetInfoKey::Sounds,
    AssetInfoKey::LevelAtlas,    AssetInfoKey::UnitTemplates, AssetInfoKey::ProjectileTemplates,
};
constexpr float kPercentPerBundle = 5;

void LoadSpriteSheets() {
    GlobalAsset::LoadSpriteSheet(AssetInfoKey::UiTextures, AssetName::UISheet);
    GlobalAsset::LoadSpriteSheet(AssetInfoKey::CardTextures, AssetName::StatueSheet);
    for (const auto& [bundle, sheet] : kHomeSheets) GlobalAsset::LoadSpriteSheet(bundle, sheet);
}

// With half its tables the game would find the saved cards unknown, and store the profile without them.
void LoadTablesOrThrow() {
    const std::optional<Bytes> file = AssetLoader::LoadAsset<Bytes>({AssetInfoKey::AllTables, AssetName::AllTables});
    if (!file || !TableDataManager::Parse(*file))
        throw DataError(std::string(AssetName::AllTables) + " cannot be read");

    std::vector<std::string_view> words;
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<WordTableData>()) words.push_back(row.Word);
    TextLayout::KeepWhole(words);
}

void LoadGame() {
    LoadTablesOrThrow();
    GameData::Instance().Init();
    Post(NotificationName::NotifyLoadProfile);
    PromoteIfDue();
    // Also for a promotion whose page the last run ended before.
    QueueOwedGradeUp();
    Analyzer::AnalyzeTournamentUnlock();
    OpponentBucket::Reload();
    GameHelper::RefreshCurrentStreakRewardDict();
}

}  // namespace

void CoverPage::Describe(Fields& fields) {
    ProgressPage::Describe(fields);
    fields.Link("InfoText", _infoText);
    fields.Link("VersionText", _versionText);
    fields.Value("infoInChinese", _infoInChinese);
}

void CoverPage::OnCreated() {
    _subscriptions.On(NotificationName::NotifyLogin, [this] { _clientLogin = true; });
}

void CoverPage::OnFirstFrame() {
    Begin(Download());
    GlobalNetwork::Instance()->LoginWithCustomID();

    if (TableDataManager::Language() == kLanguage::Chinese) _infoText->SetText(_infoInChinese);
    _infoText->color = kWhite.WithAlpha(0);
    Timeline(_infoText)
        .Then(Animate::Fade(_infoText, 1, 1, Ease::OutExpo))
        .Then(Animate::Fade(_infoText, 0, 1, Ease::OutExpo))
        .Forever();
    _versionText->SetText(std::string("V ").append(ApplicationVersion()));
}

void CoverPage::OnFrame() {
    if (!_clientDownload || !_clientLogin) return;
    SetEnabled(false);

    GlobalNetwork& network = *GlobalNetwork::Instance();
    // Ahead of the questions, so that the answers hold what the backend had yet to hear of.
    network.ResendDues();
    network.GetPlayerProfile();
    network.GetUserInventory();
    network.GetUserData(Backend_Grade);
    network.GetPlayerStatistics();
    // The leaderboard's own row shows the power of the formation that the backend has.
    network.UpdateFormation();
    network.GetLeaderboardAroundPlayer();
    Post(NotificationName::NotifySceneJump, SceneName::Home);
}

Routine CoverPage::Download() {
    co_await DownloadBundles();
    for (const std::string_view key : kBattleBundles) AssetBundleManager::UnloadAssetBundle(key);

    // All within one frame, so only the last percentage would ever be seen.
    LoadGame();
    SetProgress(99);
    _clientDownload = true;
}

Routine CoverPage::DownloadBundles() {
    float percent = 0;
    for (const std::string_view key : kBundlesInOrder) {
        co_await AssetBundleManager::DownloadAssetBundle(key);
        SetProgress(percent += kPercentPerBundle);
    }
    // As early as may be, because their pictures are decoded in the background from here on.
    LoadSpriteSheets();

    percent = 50;
    for (const std::string_view key : GameSetting::UnitAtlasKey) {
        co_await AssetBundleManager::DownloadAssetBundle(key);
        SetProgress(percent++);
    }
}

}  // namespace plinth
