#pragma once
// Fills a UI element from the brand material each time it is enabled: Logo shows the brand
// logo on the element's Image, PrivacyText puts the privacy text on its Text, privacyUrl makes
// its Button open the privacy page (attached once, however often it is enabled); RemoveAds and
// RevivePlayer change nothing. Without a BrandManager nothing happens.
#include "engine/core/Behaviour.h"

enum class AccordType {
  Logo = 0,
  RemoveAds = 1,
  RevivePlayer = 2,
  PrivacyText = 3,
  privacyUrl = 4
};

class SetBrandAccordSettings : public engine::Behaviour {
 public:
  void LoadDetail();
  void OpenUrl();
  void MoreGame();

  AccordType MyType = AccordType::RemoveAds;

 protected:
  void OnEnable() override;

 private:
  bool urlAttached = false;
};
