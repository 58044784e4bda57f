#pragma once

#include <vector>

#include "core/tables/table_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screen/framework/popup.h"

namespace plinth {

/// The switches, the language and the player's account. Changes take effect at once, and are saved when it goes.
class GameOptions final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Bind(engine::Toggle& toggle, bool& setting);
    void SwitchLanguage();
    void ShowVersion();

    engine::Ref<engine::Toggle> _musicEnabled;
    engine::Ref<engine::Toggle> _soundEnabled;
    engine::Ref<engine::Toggle> _damageFloating;
    engine::Ref<engine::Text> _versionLabel;
    /// Those that lead to the social service's own screens.
    std::vector<engine::Ref<engine::Button>> _socialButtons;

    kLanguage _oldLanguage = kLanguage::English;
};

}  // namespace plinth
