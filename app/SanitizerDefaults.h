#pragma once

// Runs the leak check now (once per process) when built with the address
// sanitizer; call it after the game's objects are gone and before the
// platform unloads its drivers. Does nothing in other builds.
void CheckLeaksWhileDriversLoaded();
