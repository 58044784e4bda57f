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
#include "play/fixture/running_game.h"
#include "screen/framework/mono_popup_root.h"
#include "screen/framework/popup.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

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

/// The processor time of a frame under a menu, against that of the bare home screen in the same run: with the menu at
/// rest, and with the handbook's list running to and fro under a finger, which draws it anew every frame.
void HomeUnderPopup(benchmark::State& state) {
    constexpr int kFrames = 200;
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
    const auto meanFrame = [&] {
        frame();
        const double start = bare::ProcessorMilliseconds();
        for (int i = 0; i < kFrames; ++i) frame();
        return (bare::ProcessorMilliseconds() - start) / kFrames;
    };

    double bareHome = 0;
    double underPopup = 0;
    for ([[maybe_unused]] auto pass : state) {
        bareHome = meanFrame();
        OpenPopup(menu);
        home.game.Wait(1);
        underPopup = meanFrame();
        MonoPopupRoot::Instance().PopSubPanel();
        home.game.Wait(1);
    }
    state.counters["home_processor_ms"] = bareHome;
    state.counters["under_popup_processor_ms"] = underPopup;
    state.counters["popup_to_home"] = underPopup / bareHome;
    state.SetLabel(fmt::format("{}{}; target: 1.2 at most from popup to home", menu, scrolling ? " scrolling" : ""));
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
    state.SetLabel("target: the same for 10 statues and for 5,000");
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
    state.SetLabel("target: no processor use");
}
BENCHMARK(Minimised)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace plinth

BENCHMARK_MAIN();
