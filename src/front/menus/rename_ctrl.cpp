#include "front/menus/rename_ctrl.h"

#include "core/notifications/notify_hint.h"
#include "core/tables/local_text.h"
#include "data/online/global_network.h"
#include "engine/scene/fields.h"

namespace plinth {

void RenameCtrl::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("Tip", _tip);
    fields.Link("Input", _input);
    fields.Link("ConfirmButton", _confirmButton);
    fields.Action("Confirm", [this] { Confirm(); });
    fields.Action("Cancel", [this] { Close(); });
}

void RenameCtrl::OnFirstFrame() {
    _tip->SetText(LocalText::RENAME_TIP(MIN_CHAR_COUNT, MAX_BYTE_COUNT));
    _input->Focus();
    _subscriptions.On<bool>(NotificationName::NotifyUpdateUserName, [this](bool success) { TakeAnswer(success); });
}

void RenameCtrl::Confirm() {
    if (!_confirmButton->interactable) return;

    const std::string name(Trim(_input->String()));
    if (CountCodePoints(name) < MIN_CHAR_COUNT) return PostHint(LocalText::HINT_NICKNAME_TOO_SHORT());
    if (name.size() > MAX_BYTE_COUNT) return PostHint(LocalText::HINT_NICKNAME_TOO_LONG());

    _confirmButton->interactable = false;
    // Told by the request itself, so that a failure is shown also after the dialog has been closed.
    GlobalNetwork::Instance()->UpdateUserTitleDisplayName(name, [](bool renamed) {
        if (!renamed) PostHint(LocalText::HINT_RENAME_FAILED());
    });
}

void RenameCtrl::TakeAnswer(bool success) {
    // The default name of a new player is answered with the same notification.
    if (_confirmButton->interactable) return;

    _confirmButton->interactable = true;
    if (success) Close();
}

}  // namespace plinth
