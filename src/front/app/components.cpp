/*
 * Registers component classes with the engine by name, after defining the sorting layers and the
 * text lookup. Game's constructor calls it, so all this is in place before Start loads the first
 * scene.
 */
#include "front/app/components.h"

#include "core/assets/asset_gpu_loader.h"
#include "core/settings/names.h"
#include "core/tables/table_data_manager.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "front/app/cover_page.h"
#include "front/app/global_script.h"
#include "front/app/loading_page.h"
#include "front/home/components.h"
#include "front/home/ui_theme.h"
#include "front/menus/components.h"
#include "screen/battle/components.h"
#include "screen/effects/components.h"
#include "screen/framework/components.h"

namespace plinth {
namespace {

// Looks the key up on each call, so it can be installed before CoverPage parses the tables. An
// empty text becomes nullopt.
std::optional<std::string> Translate(std::string_view key) {
    const std::string& text = TableDataManager::GetText(key);
    return text.empty() ? std::nullopt : std::optional(text);
}

// Scenes name a component by its string, so renaming a class must leave the string alone.
void RegisterAppComponents() {
    engine::RegisterComponent<AssetGPULoader>("AssetGPULoader");
    engine::RegisterComponent<CoverPage>("CoverPage");
    engine::RegisterComponent<GlobalScript>("GlobalScript");
    engine::RegisterComponent<LoadingPage>("LoadingPage");
}

}  // namespace

void RegisterGameComponents() {
    engine::SortingLayer::Define(SortingLayerName::kAll);
    engine::Text::SetTranslator(Translate);

    engine::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterEffectsComponents();
    RegisterBattleComponents();
    RegisterThemeComponents();
    RegisterAppComponents();
    RegisterHomeComponents();
    RegisterMenusComponents();
}

}  // namespace plinth
