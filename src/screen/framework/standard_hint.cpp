/*
 * Builds message and question dialogs on top of the popup stack. Tell and Ask go through Open,
 * which loads the template, lets Init set the texts and buttons, and pushes it as modal. They then
 * wrap the caller's answers with ThenClose and store them for the Confirm and Cancel actions to
 * run.
 */
#include "screen/framework/standard_hint.h"

#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace plinth {

StandardHint& StandardHint::Tell(std::string_view title, std::string_view content, StandardHintDelegate onOk) {
    StandardHint& dialog = Open(title, content, Mode::Ok);
    // Both actions get the same handler, so the message counts as acknowledged whichever of them
    // is triggered.
    dialog.OnConfirm = dialog.OnCancel = dialog.ThenClose(std::move(onOk));
    return dialog;
}

StandardHint& StandardHint::Ask(std::string_view title, std::string_view content, StandardHintDelegate onYes,
                                StandardHintDelegate onNo) {
    StandardHint& dialog = Open(title, content, Mode::YesNo);
    dialog.OnConfirm = dialog.ThenClose(std::move(onYes));
    dialog.OnCancel = dialog.ThenClose(std::move(onNo));
    return dialog;
}

StandardHint& StandardHint::Open(std::string_view title, std::string_view content, Mode mode) {
    const auto init = [&](StandardHint& dialog) { dialog.Init(title, content, mode); };
    return OpenPopup<StandardHint>(AssetName::StandardHintPopup, init, {.modal = true});
}

// An empty answer is allowed and just closes the dialog. The answer runs while the dialog is still
// on the stack. If it opens another popup, that one lies above, and Close still removes this
// dialog because the stack finds it by node.
StandardHintDelegate StandardHint::ThenClose(StandardHintDelegate answer) {
    return [this, answer = std::move(answer)] {
        if (answer) answer();
        Close();
    };
}

void StandardHint::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("Title", _title);
    fields.Link("Content", _content);
    fields.Link("YesLabel", _yesLabel, "Yes/Label");
    fields.Link("NoLabel", _noLabel, "No/Label");
    fields.Action("Confirm", [this] { Confirm(); });
    fields.Action("Cancel", [this] { Cancel(); });
}

void StandardHint::Init(std::string_view title, std::string_view content, Mode mode) {
    _title->SetText(title);
    _content->SetText(content);
    _yesLabel->SetText(mode == Mode::Ok ? LocalText::WORD_OK() : LocalText::WORD_YES());
    _noLabel->SetText(LocalText::WORD_NO());

    // The labels' parents are the buttons. NoButtons hides both, Ok leaves the first one, and
    // YesNo shows the two.
    _yesLabel->Parent().Show(mode != Mode::NoButtons);
    _noLabel->Parent().Show(mode == Mode::YesNo);
    // A lone button moves to x = 0, as its partner is hidden.
    if (mode == Mode::Ok) _yesLabel->Parent().position.x = 0;
}

void StandardHint::Confirm() const {
    // Without a handler the press does nothing and the dialog stays open.
    if (OnConfirm) OnConfirm();
}

void StandardHint::Cancel() const {
    if (OnCancel) OnCancel();
}

}  // namespace plinth
