#pragma once
// A full-screen ad on screen: an advertisement card with a countdown and a close control. While
// it shows, the game's time scale is 0; the previous scale returns when it closes. The
// countdown runs in real time. An interstitial can be closed once its countdown has ended; a
// rewarded video counts as watched when its countdown ends and can be left earlier with Skip
// when the network allows it (no reward then). The network hears how it ended in a later frame.
#include <functional>
#include <string>

namespace packages::ads {

class Overlay {
 public:
  enum class Kind { Interstitial, Rewarded };
  enum class Outcome { None, Closed, Watched, Skipped };

  struct Card {
    Kind kind = Kind::Interstitial;
    std::string network;
    std::string unit;        // ad unit or placement shown
    double seconds = 5;      // countdown
    bool skippable = false;  // rewarded only
    bool autoClose = false;  // closes itself when the countdown ends
  };
  using ClosedHandler = std::function<void(Outcome)>;

  Overlay(Card card, ClosedHandler onClosed);

  // The ad on screen, or null.
  static Overlay* Current();

  Kind GetKind() const { return card.kind; }
  const std::string& Network() const { return card.network; }
  const std::string& Unit() const { return card.unit; }
  double SecondsLeft() const { return secondsLeft; }
  bool CanClose() const { return secondsLeft <= 0; }
  bool CanSkip() const { return card.kind == Kind::Rewarded && card.skippable && !CanClose(); }
  bool Watched() const { return card.kind == Kind::Rewarded && CanClose(); }

  // The close control; refused (false) while the countdown runs.
  bool Close();
  // Leaves a rewarded video early; refused when not skippable or already watched.
  bool Skip();

  // Scheduler use.
  void Begin();
  void Tick(double realDelta);
  bool Finished() const { return outcome != Outcome::None; }
  void End();

 private:
  Card card;
  ClosedHandler onClosed;
  double secondsLeft;
  float savedTimeScale = 1;
  Outcome outcome = Outcome::None;
};

}  // namespace packages::ads
