#pragma once
// How well a computer driver drives: how much of its car's top speed it uses, how much grip it
// keeps in hand in bends, how late it sees what is ahead and how often it slips. The defaults
// drive as well as the driver can (the player's autopilot); race difficulties set less.
namespace packages::vehicle {

struct AiSkill {
  float topSpeedShare = 1;      // of the car's top speed, 0.1 .. 2
  float corneringMargin = 0;    // share of the grip held back in bends, 0 .. 0.8
  float reactionTime = 0;       // seconds, 0 .. 2: the way covered before it acts on a bend
  float mistakesPerMinute = 0;  // small steering and braking slips, 0 .. 30
};

// Each value brought into its range; a value that is not a number takes the default's.
AiSkill Clamped(const AiSkill& skill);

}  // namespace packages::vehicle
