/*
 * Measures the time between two racers from when each point of the course was passed. Record turns
 * progress samples into a trail of evenly spaced marks per racer, and Gap asks TimeAt when the
 * racer ahead stood where the one behind is now.
 */
#include "game/levels/RaceGaps.h"

#include <algorithm>
#include <cmath>

void RaceGaps::Reset(std::size_t racers, double expectedProgress) {
  marks.assign(racers, Trail{});
  // The 64 extra marks are headroom; the room is reserved at a racer's first mark.
  marksKept =
      std::max(kMarksKept, static_cast<std::size_t>(std::max(expectedProgress, 0.0) / kStep) + 64);
}

void RaceGaps::Record(std::size_t racer, double t, double progress) {
  if (racer >= marks.size()) marks.resize(racer + 1);
  Trail& trail = marks[racer];
  // Updated even without progress, so the gap of a standing racer keeps growing.
  trail.now = t;
  if (progress <= trail.furthest) return;
  if (trail.marks.empty()) {
    trail.marks.reserve(marksKept);
    trail.marks.push_back({t, progress});
  } else {
    // A mark at every tenth passed since the last sample, at the time it was passed, between
    // the two samples in a straight line.
    const Mark last =
        trail.latest.progress > trail.marks.back().progress ? trail.latest : trail.marks.back();
    // From 1.05 at 10.0 s to 1.25 at 10.4 s, the marks are 1.1 at 10.1 s and 1.2 at 10.3 s.
    const double span = progress - last.progress;
    for (double p = (std::floor(last.progress / kStep) + 1) * kStep; p < progress; p += kStep)
      trail.marks.push_back({last.time + (t - last.time) * (p - last.progress) / span, p});
  }
  trail.latest = {t, progress};
  trail.furthest = progress;
}

double RaceGaps::Progress(std::size_t racer) const {
  return racer < marks.size() ? std::max(marks[racer].furthest, 0.0) : 0;
}

std::optional<double> RaceGaps::TimeAt(const Trail& trail, double progress) const {
  const std::vector<Mark>& m = trail.marks;
  if (m.empty() || progress < m.front().progress || progress > trail.furthest) return std::nullopt;
  if (progress > m.back().progress) {
    // Between the last tenth and the latest sample.
    const Mark& a = m.back();
    const Mark& b = trail.latest;
    return a.time + (b.time - a.time) * (progress - a.progress) / (b.progress - a.progress);
  }
  // The checks above guarantee a mark at or beyond progress, so the search never returns the end.
  const auto after = std::lower_bound(m.begin(), m.end(), progress,
                                      [](const Mark& a, double p) { return a.progress < p; });
  // Only an exact hit on the first mark lands here; it has no earlier neighbour.
  if (after == m.begin()) return after->time;
  const Mark& b = *after;
  const Mark& a = *(after - 1);
  return a.time + (b.time - a.time) * (progress - a.progress) / (b.progress - a.progress);
}

std::optional<double> RaceGaps::Gap(std::size_t ahead, std::size_t behind) const {
  if (ahead >= marks.size() || behind >= marks.size() || marks[behind].furthest < 0)
    return std::nullopt;
  const std::optional<double> then = TimeAt(marks[ahead], marks[behind].furthest);
  if (!then) return std::nullopt;
  // If the leader passed this point at 10.2 s and it is now 14.0 s, the gap is 3.8 s.
  return std::max(0.0, marks[behind].now - *then);
}
