#pragma once

#include <optional>
#include <system_error>

#include "core/notifications/subscriptions.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "front/app/profile_store.h"

namespace plinth {

class StandardHint;

/// The application object. It lives from the start-up scene to the end of the run and, when notified, loads, stores
/// and deletes the profile, changes scenes, shows hints and logs errors.
class GlobalScript final : public engine::Component {
private:
    void Describe(engine::Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Subscribe();
    void DeleteProfile();
    static void LoadScene(const std::string& sceneName);
    static void CheckAssetVersion();

    engine::Ref<engine::Node> _audioTracks;
    std::optional<ProfileStore> _store;
    Subscriptions _subscriptions;
    /// Why the game could not be saved, until the player has closed the dialog that tells it.
    std::optional<std::error_code> _saveFailure;
    /// A change of scene takes it away unread, and the next screen that shows hints tells it again.
    engine::Ref<StandardHint> _saveFailureDialog;
};

}  // namespace plinth
