#pragma once

#include "shell/startup/INativeInputController.h"

namespace Vitrel::Input {

// Which kind of device a player used last — a physical controller or a
// pointer — decided by the newest input of each kind. The gameplay and menu
// processors each keep one and publish what it finds in the input manager's
// registry, so screens and play agree on the player's device.
class ActiveInputTracker {
public:
    explicit ActiveInputTracker(int playerIndex) : m_playerIndex(playerIndex) {}

    ActiveInputType Type() const { return m_type; }
    // The kind is decided at most once a frame.
    bool IsStale() const;

    // Stamps the newest variant's kind and publishes it as the player's
    // active variant and device layout.
    void Note(IInputVariant& latest, double time);
    // The player has no variant any more: its registry entries go.
    void Forget();
    // Decides the kind for this frame; true when it changed (and was published).
    bool Refresh();

private:
    int m_playerIndex;
    ActiveInputType m_type = ActiveInputType::Pointer;
    double m_controllerTimeStamp = -2.0;
    double m_pointerTimeStamp = -1.0;
    int m_checkedFrame = -1;
};

}  // namespace Vitrel::Input
