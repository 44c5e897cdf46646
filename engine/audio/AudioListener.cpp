/*
 * Keeps no state of its own: both the volume and the pause are read from and written to the
 * running audio system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() {
  return AudioSystem::Get().ListenerVolume();
}
void AudioListener::Volume(float value) {
  AudioSystem::Get().ListenerVolume(value);
}
bool AudioListener::Pause() {
  return AudioSystem::Get().ListenerPaused();
}
void AudioListener::Pause(bool paused) {
  AudioSystem::Get().ListenerPaused(paused);
}

}  // namespace engine
