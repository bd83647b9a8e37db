#pragma once
// What the start-up sequence calls on the services it builds. The services
// themselves live in folders above this one (screens, input, game flow,
// profiles, leaderboards), and those folders take the `Services` bag, so
// the contracts are declared here and implemented there; until a service
// exists its null stand-in (NullStartupNeighbours.h) answers instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Task.h"
#include "shell/audio/IVolumeSettings.h"
#include "shell/startup/IAchievementsController.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/INativeInputController.h"
#include "shell/startup/IRumbleController.h"
#include "shell/startup/ITimeController.h"

namespace Engine {
class Transform;
}
namespace Mirel::Common {
class ICoroutineProvider;
class IUpdateProvider;
}  // namespace Mirel::Common
namespace Vitrel::Audio {
class IAudioController;
}
// The saved-document vocabulary lives with the documents (platform/saving):
// DataType.h defines the enumeration, SavedType.h the type descriptions and
// SavedTypeOf, which every caller of the serializer's templates includes.
namespace Vitrel::Saving {
enum class DataType : uint16_t;
class SavedType;
template <typename T>
const SavedType& SavedTypeOf();
}  // namespace Vitrel::Saving

namespace Vitrel {

class Services;

// Game flow (the time and achievements controllers have their own headers,
// as do input and rumble).
class IGameplayProgression {
public:
    virtual ~IGameplayProgression() = default;
    // Start-up has finished building the services.
    virtual void InitFinished() = 0;
};

class ILeaderboardsService {
public:
    virtual ~ILeaderboardsService() = default;
};

class IGameplaySessionController {
public:
    virtual ~IGameplaySessionController() = default;
};

// Saved documents and profiles.

// Where a document's text is kept, by document type.
class IDataKeeper {
public:
    virtual ~IDataKeeper() = default;
    // The stored text; none when nothing is stored.
    virtual std::optional<std::string> Load(Saving::DataType dataType) = 0;
    virtual void Save(const std::string& saveFile, Saving::DataType dataType) = 0;
    // Puts a stored text that could not be read aside, beside the document,
    // so that loading defaults in its place loses nothing.
    virtual void KeepUnreadable(const std::string& text, Saving::DataType dataType) = 0;
};

// How a document becomes text and back. The typed operations describe T
// through Saving::SavedTypeOf (platform/saving/SavedType.h).
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <typename T>
    std::string Serialize(const T& obj) {
        return SerializeObject(Saving::SavedTypeOf<T>(), &obj, false);
    }
    // The same members on indented lines, for logs.
    template <typename T>
    std::string SerializeIndented(const T& obj) {
        return SerializeObject(Saving::SavedTypeOf<T>(), &obj, true);
    }
    // A new T (or an object derived from it) read from the text; null for
    // the text null. Text that cannot be read as a T throws
    // Base::FormatException.
    template <typename T>
    std::unique_ptr<T> Deserialize(std::string_view str) {
        return std::unique_ptr<T>(static_cast<T*>(DeserializeObject(Saving::SavedTypeOf<T>(), str)));
    }

    // The untyped forms: object is a `type`; the answer is a new object of
    // `type` (possibly the base part of a derived one) that the caller owns.
    virtual std::string SerializeObject(const Saving::SavedType& type, const void* object, bool indented) = 0;
    virtual void* DeserializeObject(const Saving::SavedType& type, std::string_view str) = 0;
};

// The settings document; the audio controller reads its volumes.
class ISettingsSaver : public Audio::IVolumeSettings {
public:
    Base::Event<> OnUserChanged;
    virtual void SaveSettings() = 0;
    virtual void SaveControls() = 0;
};

// The player as the platform knows it, built by the platform adapter.
struct UserProfile {
    // The last backend sign-in created the account.
    bool IsFirstLogin = false;
    // The backend alias; empty before the first sign-in.
    std::string UserName;
    // The file name of the profile's key-value save ("lm_" + the gamer id).
    std::string KVSFilePath;
    std::string GamerProfileId;
    // The platform's player id.
    std::string LoggingId;
    // For the backend sign-in only; never logged.
    std::string AccessToken;
    // The profile's preferred language as a game language key.
    std::string Language;
};

class IMultiProfileManager {
public:
    virtual ~IMultiProfileManager() = default;
    // The current profile, once the platform reports one; null when there
    // is no profile manager (the program-wide save then stays as it is).
    virtual Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services> services) = 0;
    virtual void InitLocalCloudSaveData() = 0;
    virtual Base::Task<void> SignInToZephron() = 0;
    virtual Base::Task<void> InitLanguage() = 0;
};

// Screens, UI actions and the tutorial. The screen folder's contracts
// derive from these, so each service is one object seen from both sides.

// Opaque to start-up: handed from the UI data to the actions context.
class IDeepLinkingHandler {
public:
    virtual ~IDeepLinkingHandler() = default;
};

class IUIData {
public:
    virtual ~IUIData() = default;
    virtual std::shared_ptr<IDeepLinkingHandler> DeepLinkingHandler() = 0;
};

class IUIResources {
public:
    virtual ~IUIResources() = default;
};

class IUIResourcesProvider {
public:
    virtual ~IUIResourcesProvider() = default;
    virtual void SetResources(std::shared_ptr<IUIResources> resources) = 0;
};

class IUIManager {
public:
    virtual ~IUIManager() = default;
    // Builds the screens under `root`.
    virtual void Init(std::shared_ptr<IUIData> data, Engine::Transform* root) = 0;
    // Runs the UI data's start action: the first screen opens.
    virtual void Start() = 0;
};

class IUIActionsContext {
public:
    virtual ~IUIActionsContext() = default;
    virtual void SetUiManager(IUIManager* manager, std::shared_ptr<IDeepLinkingHandler> deepLinkingHandler) = 0;
    virtual void SetCoroutineProvider(Mirel::Common::ICoroutineProvider* provider) = 0;
    virtual void SetSettingSaver(ISettingsSaver* saver) = 0;
    virtual void SetGameplaySessionController(IGameplaySessionController* controller) = 0;
    virtual void SetRumbleController(IRumbleController* controller) = 0;
    virtual void SetAudioController(Audio::IAudioController* controller) = 0;
    virtual void SetTimeController(ITimeController* controller) = 0;
    virtual void SetInputManager(IInputManager* manager) = 0;
};

class IInputGlyphHandler {
public:
    virtual ~IInputGlyphHandler() = default;
    virtual void Initialise(Mirel::Common::IUpdateProvider& updateProvider) = 0;
};

class ITutorialSaveSystem {
public:
    virtual ~ITutorialSaveSystem() = default;
};

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    // Builds the tutorials from the configuration registry's tutorial data file.
    virtual void Initialise(ITutorialSaveSystem& saveSystem) = 0;
    virtual void Load() = 0;
    virtual void Activate() = 0;
    virtual void SetServices(std::shared_ptr<Services> services) = 0;
};

}  // namespace Vitrel
