// The desktop entry point: reads the command line, opens the platform and
// runs the engine's frame loop from the "Entry" scene until the window
// closes (or for --frames N).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/DesktopPlatform.h"
#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "input/GenericInputController.h"
#include "app/SanitizerDefaults.h"
#include "core/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenWindow.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/ApplicationOptions.h"
#include "engine/runtime/RuntimeInitialize.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextInput.h"

namespace {
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

int main(int argc, char** argv) {
    Corvane::Core::Application::UseInvariantCulture();
    Engine::CommandLine cl = Engine::CommandLine::Parse(argc, argv, std::getenv("VITREL_DATA_DIR"));
    if (!cl.error.empty()) {
        std::fprintf(stderr, "vitrel: %s\n%s", cl.error.c_str(), Engine::CommandLine::Usage());
        return 2;
    }
    if (cl.showHelp) {
        std::fputs(Engine::CommandLine::Usage(), stdout);
        return 0;
    }
    const Engine::ApplicationOptions& options = cl.options;

    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // nobody listens to a headless run
    } else if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "vitrel: %s\n", DesktopPlatform::kNoDisplay);
        return 2;
    }

    DesktopPlatform platform;
    DesktopPlatform::Start start = platform.Open(options.headless);
    if (!start.error.empty()) {
        std::fprintf(stderr, "vitrel: %s\n", start.error.c_str());
        return 2;
    }

    if (options.dataDir) Engine::Storage::SetDataFolderOverride(*options.dataDir);
    RegisterGameContent();
    // The start-up sequence builds the game's services from here on.
    Vitrel::StartupNeighbours::Install(std::make_shared<Vitrel::GameStartupNeighbours>());

    {
        Engine::Application app(options);
        platform.Attach(&app);
        app.AddFrameSystem(&platform, -1000);  // events first, drawing before other render passes
        Engine::ContentScenes::Attach(app);  // scenes from content/Scenes, asynchronous loads
        Engine::InputSystem input(app);
        Engine::WebRequestSystem web(app);  // web requests advance once per frame
        Engine::AudioEngine audio(app);  // silent, with one warning, when no device opens
        platform.AddEventListener([&input](const void* event) { input.HandleEvent(event); });
        platform.AddEventListener([](const void* event) { Engine::TextInput::FeedSDLEvent(event); });
        // Screen facts follow the window: its size, its display's density, resizes.
        if (platform.window()) Engine::ScreenWindow::Read(platform.window());
        platform.AddEventListener([](const void* event) { Engine::ScreenWindow::HandleEvent(event); });
        // Drawing: the render system takes over the platform's window and context.
        std::unique_ptr<Engine::GLContext> gl;
        std::unique_ptr<Engine::GLRenderDevice> device;
        std::unique_ptr<Engine::RenderSystem> render;
        if (platform.drawing()) {
            gl = Engine::GLContext::Attach(platform.window(), platform.glContext());
            device = std::make_unique<Engine::GLRenderDevice>(*gl);
            render = std::make_unique<Engine::RenderSystem>(*device, Engine::RenderSystem::Options{.present = true});
            render->Attach(app);
            platform.SetClearsFrames(false);
        }
        // Without content the first scene is empty rather than missing.
        if (!app.scenes().HasScene("Entry")) app.scenes().RegisterScene("Entry", [](Engine::Scene&) {});
        // The libraries' load routines run around the first scene's load.
        Engine::RuntimeInitialize::RunBeforeSceneLoad();
        bool firstSceneLoaded = false;
        const Base::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> afterFirstScene(
            [&firstSceneLoaded](Engine::Scene*, Engine::LoadSceneMode) {
                if (firstSceneLoaded) return;
                firstSceneLoaded = true;
                Engine::RuntimeInitialize::RunAfterSceneLoad();
            });
        app.scenes().sceneLoaded.Add(afterFirstScene);
        app.scenes().LoadScene("Entry");
        // A headless run of N frames is a check, not a session: it runs on
        // the simulated clock, 60 frames to the second, so what happens in
        // those frames does not depend on how busy the machine is.
        if (options.headless && options.frames > 0)
            app.RunFrames(options.frames, kHeadlessFrameSeconds);
        else
            app.Run(options.frames);
        // Shuts the Java side down while the game's objects still exist: its
        // threads are joined here, so none calls back into a half-destroyed game.
        Engine::JavaBridge::SetCurrent(nullptr);
        if (render) render->Detach();
        app.scenes().sceneLoaded.Remove(afterFirstScene);
        app.RemoveFrameSystem(&platform);
    }
    // Cached assets go while the engine's registries still exist: some give
    // back what they hold when they go (audio libraries their bundles).
    Engine::Resources::UnloadAll();
    Vitrel::StartupNeighbours::Install(nullptr);
    Vitrel::Input::GenericInputController::DestroyInstance();
    Engine::PlayerPrefs::Save();
    CheckLeaksWhileDriversLoaded();
    return 0;
}
