// libFuzzer program for the asset-bundle reader (VITREL_FUZZ builds,
// tools/fuzz.sh):   fuzz_engine_content_bundles <corpus folder>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioContentTypes.h"
#include "engine/content/AssetBundleReaderFuzz.h"
#include "engine/render/RenderContent.h"
#include "engine/runtime/Debug.h"

// libFuzzer calls this many times in one process, so the setup sits in a static initialiser that
// runs on the first call only.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool s_ready = [] {
        // The empty sink drops log output, which malformed inputs could otherwise produce on every
        // run.
        Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
        Engine::RegisterRenderContent();
        Engine::RegisterAudioContentTypes();
        return true;
    }();
    (void)s_ready;
    ContentTest::FuzzBundle(std::span<const uint8_t>(data, size));
    return 0;
}
