/*
 * Checks the popup root, the tooltip and the virtual list inside a running game. Each test opens
 * what it needs, lets animations advance with Wait or Frames, then reads nodes back by path. The
 * popup test also records a notification, so the order of its taps decides the counts it finds.
 */
#include "core/notifications/subscriptions.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "play/fixture/menu_test.h"
#include "screen/framework/icon_tips.h"
#include "screen/framework/standard_hint.h"
#include "screen/framework/virtual_list.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using FrameworkTest = MenuTest;

constexpr engine::Vec2 kScreenCorner{-560, -1010};

TEST_F(FrameworkTest, TheMaskFollowsTheTopPopupAndClosesItUnlessItIsModal) {
    std::vector<int> left;
    Subscriptions subscriptions;
    // The notification carries the number of popups still open: of the two opened here, closing
    // WaitingPopup records 1 and the close button then records 0. The second tap on the corner
    // adds nothing, as it meets the modal popup.
    subscriptions.On<int>(NotificationName::NotifyPopupPop, [&](int count) { left.push_back(count); });
    engine::Node& below = OpenPopup(AssetName::PracticesPopup, {.modal = true});
    OpenPopup(AssetName::WaitingPopup, {.mask = 0});
    game->Wait(0.3f);
    const auto& mask = game->Get<engine::Image>("PopupRoot/Mask");
    EXPECT_EQ(mask.color.a, 0);

    game->TapAt({0, 0});
    EXPECT_THAT(left, testing::IsEmpty());
    game->TapAt(kScreenCorner);
    game->TapAt(kScreenCorner);
    EXPECT_THAT(left, ElementsAre(1));
    EXPECT_EQ(mask.color.a, MonoPopupRoot::DEFAULT_ALPHA);
    EXPECT_THAT(game->Get("PopupRoot").Children(), ElementsAre(&mask.Object(), &below));

    game->Tap("CloseButton");
    EXPECT_THAT(left, ElementsAre(1, 0));
    EXPECT_FALSE(game->Sees("PopupRoot"));
}

TEST_F(FrameworkTest, ATooltipShownAgainWhileGrowingReachesItsFullWidthInsideTheScreen) {
    IconTips& tips = IconTips::Instance();
    const float width = tips.Object().size.x;
    // Whatever the window's shape, near enough to its right edge that the tooltip has to be kept off it.
    const float edge = engine::Screen::Size().x / 2;
    tips.Show({0, 0}, "", "first");
    game->Frames(2);
    // Two frames in, the tooltip is still growing, so a width measured now would be too small.
    tips.Show({edge - 76, 100}, "", "second");
    game->Wait(0.3f);

    EXPECT_EQ(tips.Object().size.x, width);
    EXPECT_EQ(tips.Object().position, (engine::Vec2{edge - 16 - width / 2, 100}));
    EXPECT_EQ(TextOf("IconTips/Content"), "second");
}

TEST_F(FrameworkTest, AListOfThousandsFillsOnlyTheRowsThatComeIntoSight) {
    OpenPopup(AssetName::AchievementsPopup, {.animated = false});
    game->Frames();
    auto& list = game->Get<VirtualList>("List");
    std::vector<int> filled;
    list.Fill(5000, [&](engine::Node&, int index) { filled.push_back(index); });
    const std::size_t views = game->Get<engine::ScrollView>("List").Content().Children().size();

    // The viewport is 7.3 rows high, and one more row is kept ready at each end.
    list.ScrollTo(100.5f * list.ItemLength());
    // The view spans 100.5 to 107.8 rows, so 100 to 107 show and 99 and 108 are the spares. One
    // row further down, 109 is the only new one.
    EXPECT_EQ(list.Views().begin()->first, 99);
    EXPECT_EQ(list.Views().rbegin()->first, 108);
    filled.clear();
    list.ScrollTo(101.5f * list.ItemLength());
    EXPECT_THAT(filled, ElementsAre(109));

    // Far past the end, the scroll has to stop with row 4999 resting on the viewport's bottom.
    list.ScrollTo(1e9f);
    game->Frames();
    const engine::Node& last = *list.Views().at(4999);
    const engine::Node& viewport = game->Get("List/Viewport");
    EXPECT_NEAR(last.WorldPosition().y - last.Height() / 2, viewport.WorldPosition().y - viewport.Height() / 2, 1);
    EXPECT_EQ(game->Get<engine::ScrollView>("List").Content().Children().size(), views);
}

}  // namespace
}  // namespace plinth
