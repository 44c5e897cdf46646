#pragma once
// Builds the sound controller's scene object the way the game lays it out: a "BGAudioSource"
// child (looping, mixer group "Music") and an "SFXAudioSource" child (group "SFX"), neither
// playing on wake, every clip taken from ClipLibrary, and the ducking of the game's sound under
// ad cards (AdDucking). Scenes that carry the controller call
// this. The object is switched on last, with everything set; the copy in a scene loaded later
// removes itself as it wakes, so hold the result in a Ref (it may be gone at once, or, inside
// a scene builder, when the scene wakes).
namespace engine {
class GameObject;
}
class MVL_SFXController;

MVL_SFXController* CreateSoundControllerObject(engine::GameObject* parent = nullptr);
