#pragma once
// Draws what the networks put on screen with the UI model: the full-screen ad card (canvas
// "AdOverlay" above every game canvas: "Advertisement", the countdown "AdCountdownText", and
// the buttons "CloseAdBtn" and "SkipAdBtn") and one strip "BannerAd" per visible banner. The
// views live in the persistent scene and follow the ads' state once per frame.
namespace packages::ads {

constexpr int kAdOverlaySortingOrder = 30000;

// Brings the views in line with the current overlay and banners; run by the ad scheduler at
// the start of every frame.
void SyncAdViews();

}  // namespace packages::ads
