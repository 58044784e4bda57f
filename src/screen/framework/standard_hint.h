#pragma once

#include <functional>
#include <string_view>

#include "screen/framework/popup.h"

namespace plinth::engine {
class Text;
}

namespace plinth {

using StandardHintDelegate = std::function<void()>;

/// The dialog that shows a message or asks a question.
class StandardHint final : public Popup {
public:
    enum class Mode { NoButtons, Ok, YesNo };

    /// These two open a modal dialog that closes itself after the answer has been handled.
    static StandardHint& Tell(std::string_view title, std::string_view content, StandardHintDelegate onOk = {});
    static StandardHint& Ask(std::string_view title, std::string_view content, StandardHintDelegate onYes,
                             StandardHintDelegate onNo = {});

    void Describe(engine::Fields& fields) override;
    void Init(std::string_view title, std::string_view content, Mode mode);
    void Confirm() const;
    void Cancel() const;
    /// Closes without an answer and without a sound, for a question that no longer stands.
    void Withdraw() { Pop(); }

    /// Closing the dialog is up to them.
    StandardHintDelegate OnConfirm;
    StandardHintDelegate OnCancel;

private:
    static StandardHint& Open(std::string_view title, std::string_view content, Mode mode);
    StandardHintDelegate ThenClose(StandardHintDelegate answer);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Text> _yesLabel;
    engine::Ref<engine::Text> _noLabel;
};

}  // namespace plinth
