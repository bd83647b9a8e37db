/*
 * Checks how a loader registered for a file extension takes part in normal resource loads. The
 * fixture registers a loader for ".blob" files that keeps the bytes and the path it receives, so
 * the tests can see exactly what Resources passed in. They cover which file wins when a path
 * matches several, and how a loader's refusal is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentTestTypes.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

using Engine::Resources;

// What the test loader makes of a ".blob" file: its bytes and the path it
// was asked for.
class Blob : public Engine::Asset {
public:
    std::string bytes;
    std::string path;
};

class FileLoaders : public TempContent {
protected:
    void SetUp() override {
        TempContent::SetUp();
        // The loader's contract has two outcomes: return an asset, or fill in error and return
        // null. Resources adds the file name to the message when it logs it.
        Resources::RegisterFileLoader(
            ".blob", [](std::string_view path, const std::string& bytes, std::string& error) -> std::shared_ptr<Engine::Asset> {
                if (bytes == "broken") {
                    error = "the blob is broken";
                    return nullptr;
                }
                auto blob = std::make_shared<Blob>();
                blob->bytes = bytes;
                blob->path = std::string(path);
                return blob;
            });
    }
};

TEST_F(FileLoaders, ReadFilesWithTheirExtensionWhenThePathHasNoJson) {
    Write("Data/Only.blob", "raw bytes");
    Write("Data/Both.blob", "raw bytes");
    Write("Data/Both.json", "{\"$type\": \"TestTuning\", \"m_name\": \"json\"}");

    // The untidy path is normalised before the loader sees it, so the blob records "Data/Only".
    // The name and resource path are filled in although the loader sets neither.
    auto blob = Resources::Load<Blob>("./Data//Only");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->bytes, "raw bytes");
    EXPECT_EQ(blob->path, "Data/Only");
    EXPECT_EQ(blob->name(), "Only");
    EXPECT_EQ(blob->resourcePath(), "Data/Only");
    EXPECT_EQ(Resources::Load<Blob>("Data/Only"), blob);

    // A JSON file takes precedence over a blob at the same path. Asking for a Blob then gives
    // null, because the path yields a Tuning and there is no second try with the ".blob" file.
    EXPECT_EQ(Resources::Load<Blob>("Data/Both"), nullptr);
    ASSERT_NE(Resources::Load<Tuning>("Data/Both"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("Data/Both")->m_name, "json");

    // Text loads keep to their own extensions.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Resources::Load<Engine::TextAsset>("Data/Only"), nullptr);
}

TEST_F(FileLoaders, AFileItsLoaderRejectsIsLoggedNamingTheFile) {
    Write("Data/Broken.blob", "broken");
    // The second round must log its own error. Exactly one per round shows that the file is read
    // again and that the failure is reported once.
    for (int attempt = 0; attempt < 2; ++attempt) {  // a failure is not cached
        Engine::ScopedLogCapture log;
        EXPECT_EQ(Resources::Load<Blob>("Data/Broken"), nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        EXPECT_NE(log.Text().find("Resources/Data/Broken.blob cannot be loaded: the blob is broken"), std::string::npos)
            << log.Text();
    }
}

}  // namespace
}  // namespace ContentTest
