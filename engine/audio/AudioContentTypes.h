#pragma once
// Registers the audio module's authored types (mixers, audio sources, the
// listener). Safe to call more than once.
namespace Engine {

void RegisterAudioContentTypes();

}  // namespace Engine
