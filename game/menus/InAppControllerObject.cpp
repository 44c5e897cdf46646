#include "game/menus/InAppControllerObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/menus/MVL_InAppController.h"
#include "game/monetization/SafeArea.h"
#include "packages/iap/PurchaseButton.h"

namespace {

namespace ui = engine::ui;

constexpr int kSortingOrder = 500;  // above the menu panels, below the store's own sheet

}  // namespace

MVL_InAppController* CreateInAppControllerObject(engine::GameObject* parent) {
  using ui::Label;
  const ui::Palette& palette = ui::CurrentTheme().palette;
  auto& root = engine::GameObject::Create("MVL_InAppController", parent);
  root.SetActive(false);
  root.AddComponent<engine::Canvas>().SortingOrder(kSortingOrder);
  auto& controller = root.AddComponent<MVL_InAppController>();
  engine::Ref<MVL_InAppController> self = &controller;

  engine::GameObject& window = ui::Cover("UIPurchaseWindow", root, palette.dim).GetGameObject();
  // Both dimmed covers reach the window's edges past the reference area.
  window.AddComponent<SafeArea>();
  engine::GameObject& frame =
      ui::Window("PurchaseFrame", window, {{0, 0}, {1100, 480}}).GetGameObject();
  Label("PurchaseTitle", frame, {{0, 160}, {900, 100}}, "Unlock this item", 64);

  const engine::Vec2 buttonSize{300, 220};
  engine::Button& coins =
      ui::CaptionedButton("VirtualButton", frame, {{-340, -20}, buttonSize}, "");
  Label("VirtualCaption", coins.GetGameObject(), {{0, 50}, {280, 70}}, "Coins", 36);
  controller.VirtualPrice =
      &Label("VirtualPrice", coins.GetGameObject(), {{0, -40}, {280, 80}}, "0", 52);

  engine::Button& real = ui::CaptionedButton("RealButton", frame, {{0, -20}, buttonSize}, "");
  Label("RealCaption", real.GetGameObject(), {{0, 50}, {280, 70}}, "Buy", 36);
  controller.RealPrice = &Label("RealPrice", real.GetGameObject(), {{0, -40}, {280, 80}}, "0$", 52);
  auto& purchase = real.GetGameObject().AddComponent<packages::iap::PurchaseButton>();
  purchase.OnPurchaseComplete().AddListener([self](const packages::iap::Product& product) {
    if (self) self->OnPurchaseSuccesfull(product);
  });
  purchase.OnPurchaseFailed().AddListener(
      [self](const packages::iap::Product& product, packages::iap::PurchaseFailureReason reason) {
        if (self) self->OnPurchaseNotCompleted(product, reason);
      });

  engine::Button& video = ui::CaptionedButton("VideoButton", frame, {{340, -20}, buttonSize}, "");
  Label("VideoCaption", video.GetGameObject(), {{0, 50}, {280, 70}}, "Watch videos", 36);
  // The count reads "3 / 0": the required videos ("3 / ") end just left of the middle and the
  // watched ones ("  0") follow, their leading blanks tucked under the slash's trailing one.
  engine::Text& total =
      Label("TotalVideos", video.GetGameObject(), {{-57, -40}, {170, 80}}, "0 / ", 52);
  total.Alignment(engine::TextAnchor::MiddleRight);
  total.Wrap(false);
  engine::Text& watched =
      Label("WatchedVideo", video.GetGameObject(), {{65, -40}, {150, 80}}, "  0", 52);
  watched.Alignment(engine::TextAnchor::MiddleLeft);
  watched.Wrap(false);
  controller.TotalVideos = &total;
  controller.WatchedVideo = &watched;

  // A band under the video button only, letting clicks through, so the other ways to unlock
  // stay usable while a video is fetched (or when none comes).
  engine::Image& loading =
      ui::Panel("AdLoadingScreen", frame, {{340, -165}, {300, 60}}, palette.busyBand);
  loading.RaycastTarget(false);
  Label("AdLoadingText", loading.GetGameObject(), {{0, 0}, {300, 60}}, "Loading video...", 30);
  loading.GetGameObject().SetActive(false);

  engine::Button& close = ui::CaptionedButton("CloseButton", frame, {{490, 180}, {90, 90}}, "X");
  close.OnClick().AddListener([self] {
    if (self) self->OnClickCloseBtn();
  });

  // The dialog is the whole screen: its dimmed backdrop holds off clicks on the window and the
  // menus while a message shows, and its box sits in the middle, drawn over both.
  engine::GameObject& dialog = ui::Cover("MessageDialog", root, palette.dim).GetGameObject();
  dialog.AddComponent<SafeArea>();
  engine::GameObject& box =
      ui::Window("MessageFrame", dialog, {{0, 0}, {1300, 400}}).GetGameObject();
  controller.MessageText = &Label("MessageText", box, {{0, 55}, {1200, 220}}, "", 44);
  engine::Ref<engine::GameObject> dialogRef = &dialog;
  ui::CaptionedButton("MessageOkBtn", box, {{0, -120}, {280, 110}}, "OK")
      .OnClick()
      .AddListener([dialogRef] {
        if (dialogRef) dialogRef->SetActive(false);
      });
  dialog.SetActive(false);
  window.SetActive(false);

  controller.MessageDialog = &dialog;
  controller.UIPurchaseWindow = &window;
  controller.VirtualButton = &coins;
  controller.RealButton = &real;
  controller.VideoButton = &video;
  controller.CloseButton = &close;
  controller.AdLoadingScreen = &loading.GetGameObject();

  root.SetActive(true);  // wakes it, unless a scene is being built
  return self.Get();
}
