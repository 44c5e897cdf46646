#pragma once
// Cross promotion of the publisher's other games. CrossPromo cycles a list of icons on its
// element's image (from the second icon on, then every refreshInterval seconds of scaled time)
// and opens the store page of the icon shown when pressed. CrossPromos hides its object, and
// every promotion element below it, when the master ad switch is set at its start.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

struct IconAd {
  std::string Icon;     // sprite name
  std::string IconUrl;  // store page of the promoted game
};

class CrossPromo : public engine::Behaviour {
 public:
  std::vector<IconAd> Icons;
  int CurrentIndex = 0;
  engine::Ref<engine::Image> image;
  float refreshInterval = 3;

  void ShowIconAds();
  void OpenAd();

 protected:
  void Start() override;
};

class CrossPromos : public engine::Behaviour {
 protected:
  void Start() override;
};
