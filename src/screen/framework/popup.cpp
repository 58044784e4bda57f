/*
 * Connects popup templates to the scene's popup stack: loading spawns a copy, pushing hands it to
 * MonoPopupRoot with its style, and closing takes it off again.
 */
#include "screen/framework/popup.h"

#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

void Popup::Describe(engine::Fields& fields) {
    fields.Action("Close", [this] { Close(); });
}

void Popup::Close() {
    PlayClick();
    Pop();
}

// The stack looks panels up by node, so this component must sit on the very node that was pushed,
// not on a child.
void Popup::Pop() { MonoPopupRoot::Instance().PopSubPanel(Object()); }

engine::Node& LoadPopup(std::string_view templateName) {
    return AssetLoader::Spawn({AssetInfoKey::MiscTemplates, templateName});
}

void PushPopup(engine::Node& popup, PopupStyle style) {
    MonoPopupRoot::Instance().PushSubPanel(popup, style.modal, style.animated, style.mask);
}

engine::Node& OpenPopup(std::string_view templateName, PopupStyle style) {
    engine::Node& popup = LoadPopup(templateName);
    PushPopup(popup, style);
    return popup;
}

}  // namespace plinth
