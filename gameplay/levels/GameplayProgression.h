#pragma once
// The service that holds the player's progress document for the whole run:
// everyone who reads or changes unlocks, hints or best scores reaches the
// same instance through ProgressionData. The document is loaded once, at
// construction, and saved on the frame after every change.
//
// Loading again replaces the document: hold the service and read
// ProgressionData through it, never a copy of the pointer.
#include <memory>

#include "base/Lifetime.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/saving/IDataKeeper.h"
#include "platform/saving/ISerializer.h"
#include "shell/startup/ServiceContracts.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class GameplayProgression final : public IGameplayProgression, public Base::Lifetime {
public:
    // A document in memory only: fresh, never loaded and never saved (for
    // rigs that play without a store).
    GameplayProgression() : ProgressionData(std::make_shared<GameplayProgressionData>()) {}
    // All three must outlive the service, or the frame hub be an engine
    // object (then a hub already gone is left alone). Subscribes the
    // per-frame save, then loads the document.
    GameplayProgression(Saving::IDataKeeper& dataKeeper, ISerializer& serializer,
                        Mirel::Common::IUpdateProvider& updateProvider);
    ~GameplayProgression() override;
    GameplayProgression(const GameplayProgression&) = delete;
    GameplayProgression& operator=(const GameplayProgression&) = delete;

    // The stored document, or defaults (saved on the next frame) when none
    // is stored or it cannot be read; an unreadable text is kept aside.
    void Load();
    // Writes the document now, whether or not it changed.
    void Save();
    bool IsLoaded() const { return ProgressionData != nullptr; }

    void InitFinished() override { m_initFinished = true; }
    bool IsInitFinished() const { return m_initFinished; }

    void UnlockAll();
    void ToDefault();

    // The live document; never null once constructed.
    std::shared_ptr<GameplayProgressionData> ProgressionData;

private:
    // A changed document goes to the keeper, once per frame at most.
    void Update();

    Saving::IDataKeeper* _dataKeeper = nullptr;
    ISerializer* _serializer = nullptr;
    Mirel::Common::IUpdateProvider* _updateProvider = nullptr;
    // Set when the hub is an engine object, so a destroyed one is not called.
    std::weak_ptr<const void> m_updateProviderAlive;
    bool m_updateProviderWatched = false;
    bool m_initFinished = false;
};

}  // namespace Vitrel::Gameplay
