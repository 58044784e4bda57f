#include <chrono>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bare_sdl.h"
#include "core/notifications/notification_center.h"
#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "data/rules/collection_rules.h"
#include "engine/ui/scroll_view.h"
#include "frame_figures.h"
#include "play/fixture/running_game.h"
#include "screen/framework/mono_popup_root.h"
#include "screen/framework/popup.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "targets.h"

namespace plinth {
namespace {

/// A new game on the home screen, past the tutorial.
struct AtHome {
    AtHome() {
        game.WaitForScene(SceneName::Home);
        MonoPopupRoot::Instance().PopSubPanel();
        TheProfile().Tutorial = 2;
        game.Wait(1);
        game.Look();
    }

    void Frame() {
        game.Frames();
        game.TheEngine().Draw();
        game.TheWindow().WaitForDrawing();
    }

    LogCapture quiet;
    TemporaryFolder folder;
    RunningGame game{TestOptions(folder.Path())};
};

void HomeFrame(benchmark::State& state) {
    AtHome home;
    for ([[maybe_unused]] auto frame : state) home.Frame();
    state.counters["bare_400_quads_processor_ms"] = bare::QuadsFrameMilliseconds(300);
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime()->MeasureProcessCPUTime();

constexpr std::string_view kMenus[] = {AssetName::ShopPopup, AssetName::GameOptionsPopup, AssetName::HandbookPopup};

/// The processor time of frames under a menu, against that of the bare home screen in the same run: with the menu at
/// rest, and with the handbook's list running to and fro under a finger, which draws it anew every frame. Then, over
/// three seconds, in how many frames the home screen changes above the menu's panel: under the menu as it is drawn and
/// as the same frames drawn afresh, and on home once the menu is closed. The formation's pieces, which move there
/// on home, step aside while a popup is up: what lies above the panel is read against the frames drawn afresh.
void HomeUnderPopup(benchmark::State& state) {
    constexpr int kFrames = 200;
    constexpr int kRounds = 3;
    constexpr int kSeenFrames = 180;
    constexpr int kWarmFrames = 5;
    const bool scrolling = state.range() == std::ssize(kMenus);
    const std::string_view menu = scrolling ? AssetName::HandbookPopup : kMenus[state.range()];
    AtHome home;
    float step = -40;
    const auto frame = [&] {
        if (scrolling && home.game.Sees("HandbookPopup/List")) {
            auto& list = *home.game.Get("HandbookPopup/List").FindBelow<engine::ScrollView>();
            const float wanted = list.Content().position.y += step;
            home.Frame();
            if (list.Content().position.y != wanted) step = -step;
        } else {
            home.Frame();
        }
    };
    // The driver draws no frame while it waits.
    const auto time = [&](std::vector<double>& samples) {
        for (int i = 0; i < kWarmFrames; ++i) frame();
        for (int i = 0; i < kFrames; ++i) {
            const double start = bare::ProcessorMilliseconds();
            frame();
            samples.push_back(bare::ProcessorMilliseconds() - start);
        }
    };

    std::vector<double> bareHome;
    std::vector<double> underPopup;
    int homeChanges = 0;
    int coveredChanges = 0;
    int afreshChanges = 0;
    int clearChanges = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (int round = 0; round < kRounds; ++round) {
            time(bareHome);
            const figures::Rows share = figures::Above(OpenPopup(menu));
            home.game.Wait(1);
            time(underPopup);
            if (round == 0) {
                const figures::Changes changes = figures::FramesChangedAlsoAfresh(home.game, share, kSeenFrames, frame);
                coveredChanges = changes.drawn;
                afreshChanges = changes.afresh;
                clearChanges = figures::FramesChangedUnderClearMask(home.game, share, kSeenFrames, frame);
            }
            MonoPopupRoot::Instance().PopSubPanel();
            home.game.Wait(1);
            if (round == 0) homeChanges = figures::FramesChanged(home.game.TheWindow(), share, kSeenFrames, frame);
        }
    }
    state.counters["home_processor_ms"] = figures::Mean(bareHome);
    state.counters["under_popup_processor_ms"] = figures::Mean(underPopup);
    state.counters["home_p99_ms"] = figures::Percentile99(bareHome);
    state.counters["under_popup_p99_ms"] = figures::Percentile99(underPopup);
    state.counters["p99_popup_to_home"] = figures::Percentile99(underPopup) / figures::Percentile99(bareHome);
    state.counters["rows_above_panel_changed_frames"] = coveredChanges;
    state.counters["rows_above_panel_changed_frames_drawn_afresh"] = afreshChanges;
    state.counters["rows_above_panel_changed_frames_mask_clear"] = clearChanges;
    state.counters["rows_above_panel_changed_frames_on_home"] = homeChanges;
    targets::AtMost("p99_popup_to_home", 1.2);
    targets::Judged("rows_above_panel_changed_frames", coveredChanges == afreshChanges,
                    fmt::format("{} of {} frames, target: as many as drawn afresh, {}", coveredChanges, kSeenFrames,
                                afreshChanges));
    // Known to miss while the list moves: the device keeps a popup only as far as its first batch that changes, so
    // the list and all that is laid over it are drawn anew in every frame, for 1.2 to 1.4 of the home at rest.
    constexpr std::string_view kScrollingMisses =
        "; missed while the list moves, since only what the popup draws before it is kept, and the list and all "
        "laid after it are drawn anew every frame";
    state.SetLabel(
        fmt::format("{}{}; target: 1.2 at most from popup to home, and what lies above the panel changing in "
                    "as many of 180 frames as when drawn afresh (the pieces that move there on home step aside){}",
                    menu, scrolling ? " scrolling" : "", scrolling ? kScrollingMisses : ""));
}
BENCHMARK(HomeUnderPopup)->DenseRange(0, std::size(kMenus))->Iterations(1)->Unit(benchmark::kSecond);

/// Runs to and fro over the whole belt, a statue in every few frames.
void BeltScrollFrame(benchmark::State& state) {
    AtHome home;
    TheProfile().ClearCard();
    constexpr int kKinds = GameConstant::CARD_ENTRY_MAX - GameConstant::CARD_ENTRY_MIN + 1;
    for (int i = 0; i < state.range(); ++i)
        GameHelper::CreateCardToProfile(GameConstant::CARD_ENTRY_MIN + i % kKinds, 1, true);
    Post(NotificationName::NotifyStatueNumber);
    home.game.Tap("ClickTip");
    home.game.Wait(1);

    const auto& belt = *home.game.Get("StatueBeltPanel").FindBelow<engine::ScrollView>();
    float step = -60;
    for ([[maybe_unused]] auto frame : state) {
        const float wanted = belt.Content().position.x += step;
        home.Frame();
        if (belt.Content().position.x != wanted) step = -step;
    }
    if (state.range() > 10) targets::AtMostTimes(targets::kTime, 1.1, "BeltScrollFrame/10/");
    state.SetLabel("target: the same for 10 statues and for 5,000, within a tenth");
}
BENCHMARK(BeltScrollFrame)
    ->Arg(10)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(300);

void Minimised(benchmark::State& state) {
    AtHome home;
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);

    constexpr std::chrono::seconds kSpan{3};
    const std::clock_t before = std::clock();
    for ([[maybe_unused]] auto once : state) {
        const std::jthread closer([&] {
            std::this_thread::sleep_for(kSpan);
            SDL_Event quit{SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        home.game.TheEngine().Run();
    }
    state.counters["processor_percent"] = 100.0 * (std::clock() - before) / CLOCKS_PER_SEC / kSpan.count();
    // What an idle program costs in waking for its events and its timer, which the sampling clock rounds up.
    targets::AtMost("processor_percent", 1);
    state.SetLabel("target: no processor use (1% at most)");
}
BENCHMARK(Minimised)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace plinth

PLINTH_BENCHMARK_MAIN();
