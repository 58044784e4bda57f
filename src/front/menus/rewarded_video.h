#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/advertising.h"
#include "screen/framework/popup.h"

namespace plinth {

class AdsHelper;
class RotationRaysCtrl;
struct CardTableData;

/// The clip that the advertising service plays: a short parade of the game's own statues, over the whole screen.
class RewardedVideo final : public Popup {
public:
    /// Makes it the video of the game's placement.
    static void Install(AdsHelper& ads);

    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Present(const CardTableData& card);
    void ShowProgress(float progress);
    void End(online::ShowResult result);

    float _seconds = 5;
    int _statueCount = 4;
    engine::Ref<engine::Node> _exhibit;
    engine::Ref<engine::Image> _photo;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Image> _bar;
    engine::Ref<RotationRaysCtrl> _rays;

    online::Advertising::OnResult _onResult;
};

}  // namespace plinth
