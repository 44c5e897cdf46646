#pragma once
// Marks its camera's view as a slowly changing picture, such as a menu's backdrop: a renderer
// draws the view into a picture of its own at most RefreshRate times a real second and shows
// that picture in every frame between, so whatever is drawn over it (the UI) can change at the
// full frame rate without the world being drawn again. The camera may move every frame; the
// picture follows it at the refresh rate.
//
// Headless runs draw nothing, but the schedule runs the same, so Refreshes() tells how many
// pictures a window would have drawn.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class CachedView : public Behaviour {
 public:
  // Pictures a real second, at most; clamped to 0.1..120.
  float RefreshRate() const { return refreshRate; }
  void RefreshRate(float perSecond);
  // The picture's size over the view's, 0.25..1: a backdrop behind a menu may be drawn at
  // half size and shown enlarged, at a quarter of the cost.
  float PictureScale() const { return pictureScale; }
  void PictureScale(float value);
  // Changes each time a new picture is due; a renderer redraws the view when it differs from
  // the one its picture shows.
  std::uint64_t Generation() const { return generation; }
  // How many pictures have been due since the component was made.
  long Refreshes() const { return refreshes; }
  // A new picture is due in this frame (the view changed at once), and the rate's next one a
  // full period later.
  void Refresh();

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  float refreshRate = 10;
  float pictureScale = 1;
  float sinceRefresh = 0;
  std::uint64_t generation = 0;
  long refreshes = 0;
};

}  // namespace engine
