// A run without a window leaves the endless road's roadsides out: the patches wear none as the
// ring moves them on, while each patch's fog changer is still set for its place.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/endless/EnvironmentRegenerator.h"
#include "game/endless/FogChanger.h"
#include "scenes/RunSetup.h"
#include "scenes/endless/PatchDressing.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenes::endless::PatchDressing;

class RoadsidesLeftOutTest : public scene_testing::SceneTest {
 protected:
  ~RoadsidesLeftOutTest() override { scenes::DressRoadsides(true); }

  // Each patch's place, theme and fog changer's next theme, after the ring has moved on.
  struct Place {
    int number;
    PatchTheme theme;
    EnvPatchType fog;
    bool operator==(const Place&) const = default;
  };
  std::vector<Place> DriveOn(bool roadsides) {
    scenes::DressRoadsides(roadsides);
    Load("Endless");
    auto& ring = Find<EnvironmentRegenerator>();
    for (int i = 0; i < 14; ++i) ring.Regenerate();
    Step();
    std::vector<Place> places;
    for (const auto& patch : ring.patches) {
      const PatchDressing& d = *patch->GetComponent<PatchDressing>();
      EXPECT_EQ(d.Roadside() != nullptr, roadsides);
      EXPECT_EQ(d.Dresses() > 0, roadsides);
      places.push_back({d.DressedNumber(), d.Dressed(), d.fogChanger->NextPatch});
    }
    return places;
  }
};

TEST_F(RoadsidesLeftOutTest, PatchesWearNoneButTheirFogChangersFollowThePlaces) {
  const std::vector<Place> dressed = DriveOn(true);
  const std::vector<Place> bare = DriveOn(false);
  EXPECT_EQ(bare, dressed);
  bool secondTheme = false;
  for (const Place& p : bare) secondTheme |= p.fog != EnvPatchType::City;
  EXPECT_TRUE(secondTheme) << "the ring has reached the next theme";
}

}  // namespace
