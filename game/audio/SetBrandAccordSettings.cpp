/*
 * Copies one piece of the BrandManager's current brand into the UI component that MyType calls
 * for, again on each enable. The two methods that open pages look the manager up when they are
 * called, so they use the brand of that moment.
 */
#include "game/audio/SetBrandAccordSettings.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/BrandManager.h"

void SetBrandAccordSettings::OnEnable() {
  LoadDetail();
}

void SetBrandAccordSettings::LoadDetail() {
  BrandManager* manager = BrandManager::Instance();
  if (!manager) return;
  const GameBrand& brand = manager->MyBrand;
  switch (MyType) {
    case AccordType::Logo:
      if (auto* image = GetComponent<engine::Image>()) image->Sprite(brand.BrandLogo);
      break;
    case AccordType::privacyUrl:
      // Listeners add up, so attaching on every enable would open the page several times per
      // click. The flag is set only once a button was found, so a later enable can still attach.
      if (auto* button = GetComponent<engine::Button>(); button && !urlAttached) {
        button->OnClick().AddListener([this] { OpenUrl(); });
        urlAttached = true;
      }
      break;
    case AccordType::PrivacyText:
      if (auto* text = GetComponent<engine::Text>()) text->SetText(brand.PrivacyText);
      break;
    case AccordType::RemoveAds:
    case AccordType::RevivePlayer:
      break;
  }
}

void SetBrandAccordSettings::OpenUrl() {
  if (BrandManager* manager = BrandManager::Instance())
    engine::Application::OpenURL(manager->MyBrand.privacyUrl);
}

void SetBrandAccordSettings::MoreGame() {
  if (BrandManager* manager = BrandManager::Instance())
    engine::Application::OpenURL(manager->MyBrand.MoreGameURl);
}
