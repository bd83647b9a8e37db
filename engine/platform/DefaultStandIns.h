#pragma once
// The stand-ins the process's bridge hosts: the engine's Java player class,
// the platform's Java SDK and the app's own helper and dialog classes.
// Stand-ins of further Java classes join here.
namespace Engine {

class InProcessJavaBridge;

void InstallDefaultStandIns(InProcessJavaBridge& bridge);

}  // namespace Engine
