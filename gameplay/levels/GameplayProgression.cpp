/*
 * Keeps one progress document in step with the data store. Construction subscribes Update to the
 * frame hub and loads the document; from then on each Update saves it if it is marked dirty and
 * clears the mark.
 */
#include "gameplay/levels/GameplayProgression.h"

#include "platform/saving/DataSaver.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

GameplayProgression::GameplayProgression(Saving::IDataKeeper& dataKeeper, ISerializer& serializer,
                                         Mirel::Common::IUpdateProvider& updateProvider)
    : _dataKeeper(&dataKeeper), _serializer(&serializer), _updateProvider(&updateProvider) {
    // Only a hub that is also a Base::Lifetime can be watched; for any other, the destructor
    // relies on the hub still existing.
    if (const auto* alive = dynamic_cast<const Base::Lifetime*>(&updateProvider)) {
        m_updateProviderAlive = alive->LifetimeToken();
        m_updateProviderWatched = true;
    }
    _updateProvider->SubscribeUpdate(Base::Action(this, &GameplayProgression::Update));
    Load();
}

GameplayProgression::~GameplayProgression() {
    if (!_updateProvider) return;
    if (m_updateProviderWatched && m_updateProviderAlive.expired()) return;
    _updateProvider->UnsubscribeUpdate(Base::Action(this, &GameplayProgression::Update));
}

void GameplayProgression::Load() {
    // Both pointers are null in the memory-only form, which makes loading and saving do nothing.
    if (!_dataKeeper || !_serializer) return;
    Saving::DataSaver::Load(ProgressionData, Saving::DataType::Gameplay, *_dataKeeper, *_serializer);
}

void GameplayProgression::Save() {
    if (!_dataKeeper || !_serializer || !ProgressionData) return;
    Saving::DataSaver::Save(*ProgressionData, Saving::DataType::Gameplay, *_dataKeeper, *_serializer);
}

void GameplayProgression::UnlockAll() {
    if (ProgressionData) ProgressionData->UnlockAll();
}

void GameplayProgression::ToDefault() {
    if (ProgressionData) ProgressionData->ToDefault();
}

void GameplayProgression::Update() {
    // However many setters ran since the last frame, they cost one save.
    if (!ProgressionData || !ProgressionData->IsDirty()) return;
    Save();
    ProgressionData->SetIsDirty(false);
}

}  // namespace Vitrel::Gameplay
