#pragma once

#include <vector>

#include "front/app/progress_page.h"

namespace plinth {

/// Stands between two scenes: frees what GameData's ExitScene needed, prepares its EnterScene, and shows a picture and
/// a tip meanwhile.
class LoadingPage final : public ProgressPage {
private:
    void Describe(engine::Fields& fields) override;
    void OnFirstFrame() override;

    engine::Routine Loading();
    engine::Routine LoadTownAssetBundles();
    engine::Routine LoadBattleAssetBundles();
    void RandomBackground();
    void RandomContent();

    std::vector<engine::Ref<engine::Node>> _backgrounds;
    engine::Ref<engine::Text> _tips;
};

}  // namespace plinth
