#pragma once

#include "core/notifications/subscriptions.h"
#include "core/settings/game_constant.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "screen/framework/popup.h"

namespace plinth {

/// Asks for a new name, and closes once the backend has taken it.
class RenameCtrl final : public Popup {
public:
    static constexpr std::size_t MIN_CHAR_COUNT = 3;
    static constexpr std::size_t MAX_BYTE_COUNT = GameConstant::USER_NAME_MAX_BYTES;

    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Confirm();
    void TakeAnswer(bool success);

    engine::Ref<engine::Text> _tip;
    engine::Ref<engine::TextField> _input;
    /// Off while the backend's answer is awaited.
    engine::Ref<engine::Button> _confirmButton;
    Subscriptions _subscriptions;
};

}  // namespace plinth
