#pragma once
// Builds the purchase controller's object the way the game lays it out, on a canvas above the
// menus: "UIPurchaseWindow" (hidden) with "VirtualButton" (label "VirtualPrice"), "RealButton"
// (label "RealPrice", carrying the store's purchase button whose reports go to
// OnPurchaseSuccesfull / OnPurchaseNotCompleted), "VideoButton" (labels "WatchedVideo" and
// "TotalVideos", reading "3 / 0", above the "AdLoadingScreen" band) and "CloseButton" (bound to
// OnClickCloseBtn); then "MessageDialog" (hidden), a full-screen dimmed backdrop drawn over the
// window that takes every click while it shows, with "MessageText" and "MessageOkBtn" (which
// hides it) in a box in the middle.
// The object is switched on last; a copy built while a live controller exists removes itself
// when it wakes, so hold the result in a Ref.
namespace engine {
class GameObject;
}
class MVL_InAppController;

MVL_InAppController* CreateInAppControllerObject(engine::GameObject* parent = nullptr);
