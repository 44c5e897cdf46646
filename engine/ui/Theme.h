#pragma once
// The one look every menu, overlay and heads-up display is built with: the palette by role, the
// font and the standard sizes. The shipped values live in "<assets>/ui/theme.json"
// (ThemeFile.h); the defaults here are the same, so a key the file leaves out looks as it did.
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

struct Palette {
  Color text{1, 1, 1, 1};
  // Buttons, and the fills and bars that share their colour.
  Color button{0.95f, 0.62f, 0.1f, 1};
  // A menu's panels and overlay windows. Opaque: nothing of the screen beneath may read
  // through an overlay.
  Color panel{0.06f, 0.08f, 0.14f, 1};
  // The rim around an overlay's window, lighter than the panel so the window stands out from
  // the dimmed screen beneath.
  Color rim{0.2f, 0.24f, 0.36f, 1};
  // Dims the screen beneath a menu overlay.
  Color dim{0, 0, 0, 0.7f};
  // A full-screen menu page over the showroom and the road behind it.
  Color page{0.05f, 0.07f, 0.12f, 0.92f};
  // The main menu's page over its 3D backdrop: clear as shipped, so the picture shows as it is
  // (a full-screen blend costs a software-rendered frame its pixels again).
  Color veil{0.03f, 0.04f, 0.09f, 0};
  // Splash and consent screens, behind everything.
  Color backdrop{0.04f, 0.05f, 0.09f, 1};
  // The menus' loading covers.
  Color loadingCover{0.02f, 0.03f, 0.06f, 1};
  // Behind a menu's bars and meters.
  Color meterBack{0.15f, 0.16f, 0.22f, 1};
  Color sliderTrack{0.2f, 0.22f, 0.3f, 1};
  Color coinBox{0.1f, 0.13f, 0.22f, 1};
  // The car's lower stat bars, beside its stats in the button colour.
  Color statLow{0.4f, 0.75f, 0.95f, 1};
  // The mark along the top of the selected level's button, and the band over a locked one.
  Color selected{0.3f, 0.9f, 0.4f, 1};
  Color lockBand{0.1f, 0.1f, 0.12f, 0.9f};
  // The band under the purchase window's video button while a video is fetched.
  Color busyBand{0, 0, 0, 0.8f};

  // The race screens' pause and end boxes: a little translucent, over the running race.
  Color hudPanel{0.05f, 0.07f, 0.12f, 0.85f};
  // Dims the race behind those boxes.
  Color hudDim{0, 0, 0, 0.55f};
  // Behind a heads-up display's bars.
  Color hudBarBack{0.1f, 0.1f, 0.1f, 0.6f};
  // The edge around a heads-up display's texts, so they read over snow and a bright sky.
  Color hudTextEdge{0.02f, 0.03f, 0.06f, 0.8f};
  // The race screens' loading screens.
  Color hudLoading{0.03f, 0.04f, 0.08f, 1};
  // The on-screen driving pads, faint over the road.
  Color touchPad{1, 1, 1, 0.18f};
  // Coins: the coin mark and the run's coin count.
  Color coin{1, 0.8f, 0.1f, 1};
  // Nitro and boost: the nitro button, its bar and the booster bar.
  Color boost{0.2f, 0.6f, 1, 1};
  Color magnet{0.9f, 0.25f, 0.3f, 1};
  Color bolt{0.3f, 0.8f, 1, 1};
  // Time and loading progress.
  Color progress{0.2f, 0.85f, 0.35f, 1};

  // The ad networks' full-screen card, its buttons and the banner strips.
  Color adCard{0.05f, 0.05f, 0.08f, 1};
  Color adButton{0.2f, 0.2f, 0.2f, 0.9f};
  Color adBanner{0.95f, 0.85f, 0.2f, 1};
  // The store's confirmation sheet.
  Color sheetDim{0, 0, 0, 0.6f};
  Color sheetCard{0.12f, 0.13f, 0.17f, 1};
  Color buy{0.2f, 0.6f, 0.3f, 1};
  Color cancel{0.45f, 0.45f, 0.5f, 1};

  bool operator==(const Palette&) const = default;
};

// Font sizes in reference units (see RectTransform.h) and the rim's width.
struct Sizes {
  int caption = 40;       // a menu button's caption
  int hudCaption = 44;    // a race screen button's caption
  int adCaption = 36;     // an ad card's buttons
  int sheetCaption = 48;  // the store sheet's buttons
  int screenTitle = 84;   // the title of a race screen's pause or end box
  float rimWidth = 6;
  // The width of the edge around a heads-up display's texts.
  float hudTextEdge = 3;
  // A menu button's shape (Image.h): its corners' radius, the lip under its face and the
  // shadow's drop, in reference units.
  float buttonCorner = 26;
  float buttonBevel = 9;
  float buttonShadow = 10;

  bool operator==(const Sizes&) const = default;
};

struct Theme {
  Palette palette;
  Sizes sizes;
  // The UI font, relative to the assets folder.
  std::string font = "fonts/UI.ttf";

  bool operator==(const Theme&) const = default;
};

// The theme of the running engine: read from the assets folder on first use and kept until
// the engine ends, so every screen of a run, and every test's fresh engine, reads it once.
const Theme& CurrentTheme();

}  // namespace engine::ui
