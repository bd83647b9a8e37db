#pragma once
// Creates the authored log categories, each with a console logger, once per
// run of the program: a reloaded first scene does not create them again.
// Without authored log settings it does nothing (and will try again).
#include "engine/runtime/Component.h"

namespace Vitrel {

class VitrelConsoleLogInitialiser : public Engine::Cloneable<VitrelConsoleLogInitialiser> {
public:
    void Awake() override;

    // Whether the categories have been created in this run.
    static bool Initialised() { return s_initialised; }
    // Tests run several first scenes in one process.
    static void ResetForTests() { s_initialised = false; }

private:
    static inline bool s_initialised = false;
};

}  // namespace Vitrel
