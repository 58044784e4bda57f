/*
 * Wires the options popup's toggles straight to the global switches and its buttons to other
 * popups, the social service and the language setting. A toggle writes its switch the moment it
 * changes, while saving waits until the popup is destroyed. The language found at creation is kept
 * until then, to decide whether the home scene has to be loaded again.
 */
#include "front/menus/game_options.h"

#include "core/assets/recycle_center.h"
#include "core/settings/names.h"
#include "core/settings/switches.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/social_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "front/app/version.h"
#include "online/social.h"
#include "screen/framework/screen_utils.h"
#include "screen/framework/standard_hint.h"

namespace plinth {
namespace {

void ShowCredits() {
    PlayClick();
    OpenPopup(AssetName::CreditsPopup);
}

void UpdateUserTitleDisplayName() {
    PlayClick();
    OpenPopup(AssetName::RenamePopup);
}

void DeleteProfile() {
    PlayClick();
    // Nothing is deleted here: the answer to the question runs the callback, which only posts a
    // notification for others to act on.
    StandardHint::Ask(LocalText::DELETE_PROFILE_TITLE(), LocalText::DELETE_PROFILE_CONTENT(),
                      [] { Post(NotificationName::NotifyDeleteProfile); });
}

void ReloadHome() {
    GameData::Instance().ShowGems(true);
    GameData::Instance().ShowMedals(true);
    RecycleCenter::Destroy();
    engine::Stage::Current().LoadScene(SceneName::Home);
}

}  // namespace

void GameOptions::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("MusicEnabled", _musicEnabled);
    fields.Link("SoundEnabled", _soundEnabled);
    fields.Link("DamageFloating", _damageFloating);
    fields.Link("VersionLabel", _versionLabel);
    fields.Link("SocialButtons", _socialButtons);
    // With two languages, the one before is the one after.
    fields.Action("PrevLanguage", [this] { SwitchLanguage(); });
    fields.Action("NextLanguage", [this] { SwitchLanguage(); });
    fields.Action("ShowAchievements", [] { SocialManager::Instance().ShowAchievements(); });
    fields.Action("ShowLeaderboard", [] { SocialManager::Instance().ShowLeaderboard(); });
    fields.Action("ShowCredits", ShowCredits);
    fields.Action("UpdateUserTitleDisplayName", UpdateUserTitleDisplayName);
    fields.Action("DeleteProfile", DeleteProfile);
}

void GameOptions::OnCreated() {
    Bind(*_musicEnabled, Switches::MusicEnabled);
    Bind(*_soundEnabled, Switches::SoundEnabled);
    Bind(*_damageFloating, Switches::DamageFloating);
    // A second handler beside the one from Bind, which stores the value. Keep it after the Bind
    // call, so that the switch is already stored if handlers run in the order they were connected.
    _musicEnabled->change.Connect(*this, [] { Post(NotificationName::NotifyMusic); });

    // Read once, so signing in while the popup is open does not enable the buttons until it is
    // opened again.
    for (const auto& button : _socialButtons) button->interactable = online::Social::LocalUser().signedIn;
    _oldLanguage = TableDataManager::Language();
    ShowVersion();
}

void GameOptions::OnDestroyed() {
    RequestSave({AccessKey::Options});
    // Compares the end result only: going from English to Chinese and back leaves nothing to
    // reload.
    if (TableDataManager::Language() != _oldLanguage) ReloadHome();
}

// The handler keeps references to both arguments, so the setting has to live as long as the toggle
// does, as the static switches do.
void GameOptions::Bind(engine::Toggle& toggle, bool& setting) {
    // Set silently, so that showing the stored value does not count as a change by the player.
    toggle.SetOnSilently(setting);
    toggle.change.Connect(*this, [&toggle, &setting] {
        setting = toggle.IsOn();
        PlayClick();
    });
}

void GameOptions::SwitchLanguage() {
    const bool english = TableDataManager::Language() == kLanguage::English;
    TableDataManager::SetLanguage(english ? kLanguage::Chinese : kLanguage::English);
    // The label's text is localized, so it is fetched again in the language just set.
    ShowVersion();
    PlayClick();
}

void GameOptions::ShowVersion() { _versionLabel->SetText(LocalText::VERSION_LABEL(ApplicationVersion())); }

}  // namespace plinth
