/*
 * Enters the ten shared component classes in the engine's registry, each under its own class name.
 * It creates no component itself, so it has to run before a template that names one of them is
 * loaded.
 */
#include "screen/framework/components.h"

#include "engine/scene/registry.h"
#include "screen/framework/animated_counter.h"
#include "screen/framework/floating_hint.h"
#include "screen/framework/icon_tips.h"
#include "screen/framework/rotation_rays_ctrl.h"
#include "screen/framework/standard_hint.h"
#include "screen/framework/toggle_button.h"
#include "screen/framework/virtual_list.h"
#include "screen/framework/waiting.h"

namespace plinth {

void RegisterFrameworkComponents() {
    using engine::RegisterComponent;
    RegisterComponent<AnimatedCounter>("AnimatedCounter");
    RegisterComponent<FloatingHint>("FloatingHint");
    RegisterComponent<IconTips>("IconTips");
    // The declarations of this class and of Popup arrive through standard_hint.h, which includes
    // popup.h, which in turn includes mono_popup_root.h.
    RegisterComponent<MonoPopupRoot>("MonoPopupRoot");
    RegisterComponent<Popup>("Popup");
    RegisterComponent<RotationRaysCtrl>("RotationRaysCtrl");
    RegisterComponent<StandardHint>("StandardHint");
    RegisterComponent<ToggleButton>("ToggleButton");
    RegisterComponent<VirtualList>("VirtualList");
    RegisterComponent<Waiting>("Waiting");
}

}  // namespace plinth
