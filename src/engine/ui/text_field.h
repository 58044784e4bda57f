#pragma once

#include <string>

#include "engine/input/control.h"
#include "engine/scene/signal.h"
#include "engine/ui/text.h"

namespace plinth::engine {

/// One line that the player types, with an input method if need be.
class TextField final : public KeyControl {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    void OnPress(const Finger& finger) override;
    void OnTyped(std::string_view text) override;
    void OnComposing(std::string_view text) override;
    void OnKey(Key key) override;

    std::string String() const { return _beforeCaret + _afterCaret; }
    void SetText(std::string_view text);
    /// Takes the keyboard without being touched.
    void Focus();

    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// The most characters that it takes.
    int limit = 32;
    /// On Enter.
    Event submit;

private:
    void OnLayout() override;

    bool HasFocus() const;
    void MoveCaretTo(std::size_t characters);
    void Refresh();

    std::string _beforeCaret;
    std::string _composing;
    std::string _afterCaret;
    float _blinkSeconds = 0;
};

}  // namespace plinth::engine
