#include "game/menus/InAppControllerObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/WidgetBuilders.h"
#include "packages/iap/PurchaseButton.h"

namespace {

constexpr int kSortingOrder = 500;  // above the menu panels, below the store's own sheet

}  // namespace

MVL_InAppController* CreateInAppControllerObject(engine::GameObject* parent) {
  using widgets::Label;
  auto& root = engine::GameObject::Create("MVL_InAppController", parent);
  root.SetActive(false);
  root.AddComponent<engine::Canvas>().SortingOrder(kSortingOrder);
  auto& controller = root.AddComponent<MVL_InAppController>();
  engine::Ref<MVL_InAppController> self = &controller;

  engine::GameObject& window =
      widgets::Cover("UIPurchaseWindow", root, widgets::kDim).GetGameObject();
  engine::GameObject& frame =
      widgets::Panel("PurchaseFrame", window, {0, 0}, {1100, 700}, widgets::kPanel).GetGameObject();
  Label("PurchaseTitle", frame, {0, 260}, {1000, 100}, "Unlock this item", 64);

  engine::Button& coins =
      widgets::CaptionedButton("VirtualButton", frame, {-340, 40}, {300, 220}, "");
  Label("VirtualCaption", coins.GetGameObject(), {0, 50}, {280, 70}, "Coins", 36);
  controller.VirtualPrice =
      &Label("VirtualPrice", coins.GetGameObject(), {0, -40}, {280, 80}, "0", 52);

  engine::Button& real = widgets::CaptionedButton("RealButton", frame, {0, 40}, {300, 220}, "");
  Label("RealCaption", real.GetGameObject(), {0, 50}, {280, 70}, "Buy", 36);
  controller.RealPrice = &Label("RealPrice", real.GetGameObject(), {0, -40}, {280, 80}, "0$", 52);
  auto& purchase = real.GetGameObject().AddComponent<packages::iap::PurchaseButton>();
  purchase.OnPurchaseComplete().AddListener([self](const packages::iap::Product& product) {
    if (self) self->OnPurchaseSuccesfull(product);
  });
  purchase.OnPurchaseFailed().AddListener(
      [self](const packages::iap::Product& product, packages::iap::PurchaseFailureReason reason) {
        if (self) self->OnPurchaseNotCompleted(product, reason);
      });

  engine::Button& video = widgets::CaptionedButton("VideoButton", frame, {340, 40}, {300, 220}, "");
  Label("VideoCaption", video.GetGameObject(), {0, 50}, {280, 70}, "Watch videos", 36);
  controller.WatchedVideo =
      &Label("WatchedVideo", video.GetGameObject(), {-50, -40}, {140, 80}, "  0", 52);
  controller.TotalVideos =
      &Label("TotalVideos", video.GetGameObject(), {60, -40}, {140, 80}, "0 / ", 52);

  // A band over the video button only, letting clicks through, so the other ways to unlock
  // stay usable while a video is fetched (or when none comes).
  engine::Image& loading =
      widgets::Panel("AdLoadingScreen", frame, {340, -110}, {300, 70}, {0, 0, 0, 0.8f});
  loading.RaycastTarget(false);
  Label("AdLoadingText", loading.GetGameObject(), {0, 0}, {300, 70}, "Loading video...", 30);
  loading.GetGameObject().SetActive(false);

  engine::Button& close = widgets::CaptionedButton("CloseButton", frame, {500, 300}, {90, 90}, "X");
  close.OnClick().AddListener([self] {
    if (self) self->OnClickCloseBtn();
  });

  engine::GameObject& dialog =
      widgets::Panel("MessageDialog", root, {0, -380}, {1300, 200}, widgets::kPanel)
          .GetGameObject();
  controller.MessageText = &Label("MessageText", dialog, {-90, 0}, {1050, 180}, "", 40);
  engine::Ref<engine::GameObject> dialogRef = &dialog;
  widgets::CaptionedButton("MessageOkBtn", dialog, {560, 0}, {140, 110}, "OK")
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
