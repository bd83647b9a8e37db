#pragma once
// The stand-ins the process's bridge hosts: the engine's Java player class
// and the platform's Java SDK. Stand-ins of further Java classes join here.
namespace Engine {

class InProcessJavaBridge;

void InstallDefaultStandIns(InProcessJavaBridge& bridge);

}  // namespace Engine
