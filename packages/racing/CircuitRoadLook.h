#pragma once
// How a circuit's road is drawn: asphalt between white edge lines, kerbs of red and white
// blocks in their place along both edges of every bend tighter than kerbRadius, verges out to
// `outerEdge` from the line (under and past the barriers) and, where the road runs above the
// ground, an embankment down to it. Seen from above, the road's surface is at the line's height.
//
// The road is cut into pieces of about kPieceLength metres of line, each one mesh for the
// asphalt (textured) and one for the painted rest (vertex colours), so the renderer leaves out
// the pieces that are out of view and a frame draws two calls per piece at most.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace packages::racing {

class CircuitLine;

struct RoadLook {
  static constexpr float kPieceLength = 120;

  float roadWidth = 12;
  // From the road's edge to the barriers' inner face.
  float verge = 3;
  float kerbWidth = 1.2f;
  float lineWidth = 0.3f;
  // Bends of a smaller radius get kerbs; each kerb block is about kerbBlock metres long.
  float kerbRadius = 150;
  float kerbBlock = 3.5f;
  // Horizontal metres of embankment per metre the road stands above the ground.
  float embankmentRun = 2;
  // The ground's top, below the road at height 0.
  float groundLevel = -0.05f;
  engine::Color asphalt{0.3f, 0.3f, 0.33f, 1};
  std::string asphaltTexture = "asphalt";
  engine::Color line{0.95f, 0.95f, 0.92f, 1};
  engine::Color kerbA{0.85f, 0.12f, 0.1f, 1};
  engine::Color kerbB{0.95f, 0.95f, 0.95f, 1};
  engine::Color vergeColor{0.3f, 0.5f, 0.25f, 1};
  engine::Color embankment{0.28f, 0.46f, 0.24f, 1};
  // The ground around the track (drawn by the track, not here).
  engine::Color ground{0.28f, 0.5f, 0.26f, 1};
  std::string groundTexture = "grass";

  // From the line to the barriers' inner face.
  float InnerOffset() const { return roadWidth / 2 + verge; }
};

// Builds "Road" under parent, in the world frame of the line; its children are the pieces'
// "RoadSurface" and "RoadMarkings". A line with a problem gets an empty "Road".
engine::GameObject& BuildRoadLook(engine::GameObject& parent, const CircuitLine& line,
                                  const RoadLook& look, float outerEdge);

}  // namespace packages::racing
