/*
 * Registers the builder of the "Consent" scene. The builder lays two alternatives on one canvas,
 * the consent panel and a wait picture with a loading bar, and gives both to a ConsentManager
 * along with the next scene's name and the privacy address. The two buttons do nothing themselves
 * but call that manager.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/audio/BrandManager.h"
#include "game/audio/SetBrandAccordSettings.h"
#include "game/menus/ConsentManager.h"
#include "game/monetization/SafeArea.h"
#include "scenes/BrandPicture.h"
#include "scenes/Scenes.h"

namespace scenes {

namespace ui = engine::ui;

// The privacy consent screen between the splash and the main menu: shown until the player
// accepts once, passed through on every later start.
void RegisterConsent() {
  engine::SceneManager::Register("Consent", [](engine::Scene&) {
    auto& canvas = engine::GameObject::Create("ConsentCanvas");
    canvas.AddComponent<engine::Canvas>();
    const ui::Palette& palette = ui::CurrentTheme().palette;
    // To the window's edges past the reference area.
    ui::Cover("ConsentBackground", canvas, palette.backdrop)
        .GetGameObject()
        .AddComponent<SafeArea>();
    // What a returning player sees while passed on: the splash picture and a loading bar.
    engine::GameObject& waitPicture = BuildBrandPicture(canvas);
    // A child of the wait picture, so it is hidden and shown with it. At -400 it sits under the
    // game title, which BuildBrandPicture places at -260.
    engine::Image& progress =
        ui::Bar("LoadingBar", waitPicture, {{0, -400}, {600, 16}}, palette.button, palette.rim);
    // The picture starts hidden and the panel below is left active, so without any action by the
    // manager the scene shows the consent question.
    waitPicture.SetActive(false);
    engine::GameObject& panel =
        ui::Panel("ConsentPanel", canvas, {{0, 0}, {1400, 800}}, palette.panel).GetGameObject();
    ui::Label("ConsentTitle", panel, {{0, 300}, {1300, 110}}, "Your privacy", 72);
    engine::Text& notice = ui::Label(
        "PrivacyText", panel, {{0, 60}, {1250, 340}},
        "We use your device's advertising identifier to show ads and count how the game is "
        "played.",
        40);
    notice.GetGameObject().AddComponent<SetBrandAccordSettings>().MyType = AccordType::PrivacyText;

    // The manager lives on an object of its own, outside the canvas, so switching the panel or the
    // picture off does not switch it off too.
    auto& consent = engine::GameObject::Create("ConsentManager").AddComponent<ConsentManager>();
    consent.NextScene = "MainMenu";
    consent.ConsentPanel = &panel;
    consent.WaitPicture = &waitPicture;
    consent.WaitProgress = &progress;
    consent.PrivacyUrl = BrandManager::CurrentBrand().privacyUrl;
    // The listeners keep an engine::Ref and test it, so a click that comes when the manager is
    // gone does nothing.
    engine::Ref<ConsentManager> manager = &consent;
    ui::CaptionedButton("OpenPolicyBtn", panel, {{-300, -280}, {480, 130}}, "PRIVACY POLICY")
        .OnClick()
        .AddListener([manager] {
          if (manager) manager->OpenPolicyBtn();
        });
    // The button centres are 600 apart and each button is 480 wide, which leaves a gap of 120
    // between them.
    ui::CaptionedButton("AcceptPrivacyBtn", panel, {{300, -280}, {480, 130}}, "ACCEPT")
        .OnClick()
        .AddListener([manager] {
          if (manager) manager->AcceptPrivacyBtn();
        });
  });
}

}  // namespace scenes
