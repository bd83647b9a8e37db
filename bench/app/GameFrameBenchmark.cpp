// What the running game spends a frame on, 1280 x 720 headless over Mesa's
// software GL, and what the start-up to the title costs:
//  - the floor: an empty scene with one camera that clears, and the present;
//  - the title, idling after its entrance;
//  - play in the first level of the first world (the bat, two balls, the
//    shipped bricks), with the canvases drawn (the HUD) and without: mean and 99th
//    percentile frame time, and the shares of physics, entities, canvas and
//    rendering;
//  - the start-up, from the first scene's load to the title listening.
// CPU time is the process's (the GL driver draws on its own threads).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "FrameTimeline.h"
#include "GameBoot.h"
#include "engine/render/Camera.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/LevelCreator.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/session/GameplaySessionController.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace {

using Vitrel::Bench::GameBoot;
using Vitrel::Bench::kGameFrame;
namespace Gameplay = Vitrel::Gameplay;

void BM_EmptySceneFrame(benchmark::State& state) {
    Vitrel::Bench::OffscreenGL gl;
    if (!gl.Open(GameBoot::kWidth, GameBoot::kHeight)) {
        state.SkipWithError("no GL context");
        return;
    }
    gl.system.reset();
    Engine::RenderSystem render(*gl.device, Engine::RenderSystem::Options{.present = true});
    render.Attach(*gl.app);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.2f, 1});
    gl.app->RunFrames(10, kGameFrame);
    for (auto _ : state) gl.app->RunFrames(1, kGameFrame);
    render.Detach();
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);

// The game, booted once for the process (the platform SDK's stand-in
// does not start twice): the title, then play, run in it in turn.
struct Game {
    GameBoot boot;
    bool title = false;
    double startupSeconds = 0, startupCpuSeconds = 0;
    int startupFrames = 0;
};
std::unique_ptr<Game> s_game;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The process's resident memory now, in megabytes.
double ResidentMegabytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1) break;
    std::fclose(status);
    return kb / 1024.0;
}

// The booted game at its title, or null when it did not get there.
Game* TheGame() {
    if (!s_game) {
        s_game = std::make_unique<Game>();
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = ProcessCpuSeconds();
        s_game->title = s_game->boot.Open() && s_game->boot.RunUntil([] {
            ++s_game->startupFrames;
            auto* title = Engine::FindObjectOfType<Vitrel::UI::StartScreen>();
            return title && title->Listening();
        });
        s_game->startupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        s_game->startupCpuSeconds = ProcessCpuSeconds() - cpu;
        if (s_game->title) s_game->boot.Frames(300);  // the entrance played out
    }
    return s_game->title ? s_game.get() : nullptr;
}

void BM_TitleFrame(benchmark::State& state) {
    Game* game = TheGame();
    if (!game) {
        state.SkipWithError("the title did not open");
        return;
    }
    for (auto _ : state) game->boot.Frames(1);
    state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);

// The first story level in play, reached as a player reaches it from the
// title: the story card of the mode carousel starts the first world, whose
// level has started once its start label is done.
class Play {
public:
    static Play* Started();
    explicit Play(GameBoot& boot) : game(boot) {}
    // Play ends before the game goes, as when a player leaves to the menus.
    void End() {
        if (session && session->WorldController()) session->EndGameplay(true);
        game.Frames(2);
    }

    Gameplay::LevelController* Level() const {
        Gameplay::WorldController* world = session->WorldController();
        return world ? world->CurrentLevelController() : nullptr;
    }
    // Balls lost in the pit come back below the bricks, flying up, and the
    // lives they cost are given back, so the level stays in play.
    void TopUpBalls(int count) {
        Gameplay::LevelController* level = Level();
        Gameplay::WorldController* world = session->WorldController();
        Gameplay::LevelCreator* creator = world ? world->LevelCreator() : nullptr;
        if (!level || !creator || !level->LevelEntitiesController()) return;
        if (Gameplay::LivesController* lives = world->LivesController(); lives && lives->CurrentLivesAmount() < 3)
            lives->ChangeCurrentLives(3 - lives->CurrentLivesAmount());
        Gameplay::BallsController& balls = level->LevelEntitiesController()->BallsController();
        for (int i = balls.SpawnedCount(); i < count; ++i) {
            const float x = -20.0f + 40.0f * static_cast<float>(i);
            auto ball = creator->EntitiesFactory()->CreateEntity(
                Gameplay::LevelBallData(Engine::Vector3(x, -20, 0), Engine::Vector3(), Engine::Vector3(1, 1, 1),
                                        Gameplay::BallType::Node_Ball_001, Gameplay::PitType::Node_Pit_001, 0));
            if (ball && ball->Rigidbody2D()) ball->Rigidbody2D()->SetVelocity({i % 2 ? 20.0f : -20.0f, 32.0f});
        }
    }

    GameBoot& game;

private:
    bool Start() {
        auto context = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        auto card = Engine::Resources::Load<Vitrel::UI::Data::ModeMenuItemData>("UI/Screens/ModeMenu/Cards/Story");
        session = context ? dynamic_cast<Gameplay::GameplaySessionController*>(context->GameplaySessionController())
                          : nullptr;
        if (!session || !card) return false;
        if (!game.RunUntil([&] { return session->Resources() != nullptr; })) return false;
        session->OnWorldCreated.Add([this](Gameplay::WorldController& world) {
            world.LevelStarted.Add([this](bool) { started = true; });
        });
        card->Submit();
        return game.RunUntil([&] { return started; });
    }

    Gameplay::GameplaySessionController* session = nullptr;
    bool started = false;
};

std::unique_ptr<Play> s_play;
int s_playedFrames = 0;

Play* Play::Started() {
    static bool s_tried = false;
    if (!s_tried) {
        s_tried = true;
        if (Game* game = TheGame()) {
            s_play = std::make_unique<Play>(game->boot);
            if (!s_play->Start()) s_play.reset();
        }
    }
    return s_play.get();
}

void PlayFrames(benchmark::State& state, bool hud) {
    Play* play = Play::Started();
    if (!play) {
        state.SkipWithError("the first level did not start");
        return;
    }
    play->TopUpBalls(2);
    play->game.Frames(30);
    Vitrel::Bench::FrameTimeline timeline;
    timeline.Attach(play->game.app(), play->game.render());
    timeline.SetDrawCanvas(hud);
    for (auto _ : state) {
        timeline.Frame(kGameFrame);
        state.PauseTiming();
        play->TopUpBalls(2);
        state.ResumeTiming();
    }
    const auto shares = timeline.Fractions();
    state.counters["mean_ms"] = timeline.Mean() * 1e3;
    state.counters["p99_ms"] = timeline.Percentile(0.99) * 1e3;
    state.counters["physics"] = shares.physics;
    state.counters["entities"] = shares.entities;
    state.counters["canvas"] = shares.canvas;
    state.counters["rendering"] = shares.rendering;
    state.counters["rss_mb"] = ResidentMegabytes();
    state.counters["frames_played"] = s_playedFrames += timeline.FrameCount();
    state.counters["canvas_render_ms"] = (shares.canvas + shares.rendering) * timeline.Mean() * 1e3;
}
void BM_PlayFrame(benchmark::State& state) { PlayFrames(state, true); }
void BM_PlayFrameHUDOff(benchmark::State& state) { PlayFrames(state, false); }
// Without the canvases first, while the first level is surely still in play.
BENCHMARK(BM_PlayFrameHUDOff)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2000);

// The process's one boot, from the GL context and the game's content to the
// title listening: its real and CPU seconds, and the simulated frames.
void BM_StartupToTitle(benchmark::State& state) {
    Game* game = TheGame();
    if (!game) {
        state.SkipWithError("the title did not open");
        return;
    }
    for (auto _ : state) state.SetIterationTime(game->startupSeconds);
    state.counters["startup_s"] = game->startupSeconds;
    state.counters["startup_cpu_s"] = game->startupCpuSeconds;
    state.counters["frames_to_title"] = game->startupFrames;
}
BENCHMARK(BM_StartupToTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (s_play) s_play->End();
    s_play.reset();
    s_game.reset();
    return 0;
}
