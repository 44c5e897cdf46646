#pragma once
// Makes this build's brand material reachable from every scene. The first BrandManager to wake
// becomes Instance and survives scene loads; a later one is left alone and not registered.
#include "engine/core/Behaviour.h"
#include "game/audio/GameBrand.h"

class BrandManager : public engine::Behaviour {
 public:
  // The registered manager, or null.
  static BrandManager* Instance();
  // The brand every screen shows: the registered manager's, or, in a run that started past the
  // splash screen, the asset "Brands/<kit settings brand>" read on demand.
  static GameBrand CurrentBrand();

  GameBrand MyBrand;

 protected:
  void Awake() override;
};
