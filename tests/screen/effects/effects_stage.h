#pragma once

#include <gmock/gmock.h>

#include "core/assets/asset_bundle_manager.h"
#include "core/assets/reset.h"
#include "core/settings/names.h"
#include "driver/driver.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/fields.h"
#include "screen/effects/components.h"
#include "support/log_capture.h"

namespace plinth::test {

/// An empty scene with the game's own effect templates at hand.
class EffectsStage : public testing::Test {
protected:
    EffectsStage() {
        engine::SortingLayer::Define(SortingLayerName::kAll);
        RegisterEffectsComponents();
        Download(AssetInfoKey::FXTemplates);
    }
    ~EffectsStage() override {
        EXPECT_THAT(log.errors, testing::IsEmpty());
        ResetAssets();
    }

    static void Download(std::string_view key) {
        for (auto download = AssetBundleManager::DownloadAssetBundle(key); download.Advance();) {
        }
    }

    /// A component on a node of its own, with its fields as a template would write them.
    template <class T>
    T& Make(const std::string& fields) {
        auto& component = driver.TheStage().Root().AddChild("Made").Add<T>();
        std::vector<std::string> faults;
        engine::Fields(component).Load(engine::Data::Parse("test", fields), library, faults);
        EXPECT_THAT(faults, testing::IsEmpty());
        return component;
    }

    /// The components of that kind that are on show.
    template <class T>
    std::vector<T*> Running() {
        auto found = driver.TheStage().Root().FindAll<T>();
        std::erase_if(found, [](const T* component) { return !component->IsRunning(); });
        return found;
    }

    void Steps(int count = 1) {
        while (count-- > 0) driver.TheEngine().Advance(engine::Stage::kFixedStep);
    }

    LogCapture log;
    engine::AssetLibrary library{PLINTH_BUILD "/assets"};
    engine::Driver driver{library};
};

}  // namespace plinth::test
