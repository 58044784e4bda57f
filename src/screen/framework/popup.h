#pragma once

#include <concepts>
#include <string_view>

#include "screen/framework/mono_popup_root.h"

namespace plinth {

/// The component at the root of a popup's template. On its own it makes a popup that can only be closed.
class Popup : public engine::Component {
public:
    /// Offers the action "Close", so an override calls this too.
    void Describe(engine::Fields& fields) override;

    /// Clicks and leaves the stack.
    virtual void Close();

protected:
    /// Leaves the stack without a sound.
    void Pop();
};

/// How a popup lies on the stack.
struct PopupStyle {
    bool modal = false;
    bool animated = true;
    float mask = MonoPopupRoot::DEFAULT_ALPHA;
};

/// A new copy of one of the miscellaneous templates, not yet on the stack.
engine::Node& LoadPopup(std::string_view templateName);
void PushPopup(engine::Node& popup, PopupStyle style = {});

/// Loads a popup that needs no preparing, and pushes it.
engine::Node& OpenPopup(std::string_view templateName, PopupStyle style = {});

/// Loads a popup, lets `prepare` fill its component, and pushes it.
///
///     OpenPopup<RewardInfo>(AssetName::RewardInfoPopup, [&](RewardInfo& info) { info.Init(slot); });
template <class T, std::invocable<T&> Prepare>
T& OpenPopup(std::string_view templateName, Prepare prepare, PopupStyle style = {}) {
    T& popup = LoadPopup(templateName).Get<T>();
    prepare(popup);
    PushPopup(popup.Object(), style);
    return popup;
}

}  // namespace plinth
