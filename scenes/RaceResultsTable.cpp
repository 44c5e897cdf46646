/*
 * Shows the race results as a fixed grid of labels that is filled from RaceStandings.
 * BuildRaceResultsTable makes the headings and empty cells once; LateUpdate then turns the current
 * results into text and rewrites the grid only if that text differs from the last one shown.
 * CellsOf, the headings and the cells share one column order, so a change to one must be made in
 * all.
 */
#include "scenes/RaceResultsTable.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/levels/LapTimer.h"
#include "game/levels/RaceStandings.h"
#include "packages/racing/RaceManager.h"

namespace scenes {
namespace {

constexpr float kRowHeight = 56;
// Centres and widths in the table's 480 units; a gap between the time columns so two clocks
// never read as one.
constexpr float kColumns[] = {-212, -105, 45, 170};
// With these widths the two time columns span -15 to 105 and 110 to 230.
constexpr float kWidths[] = {40, 170, 120, 120};
constexpr int kHeadingSize = 26, kCellSize = 26;

std::vector<std::string> CellsOf(const RaceResultRow& row) {
  // The order decides: a knockout hides any score, and a score hides the finish time, so a scored
  // racer never reads RACING. Scores are rounded to whole numbers, 412.6 to "413".
  const std::string total = row.out        ? "OUT"
                            : row.score    ? std::to_string(std::lround(*row.score))
                            : row.finished ? LapTimer::LapClock(row.totalTime)
                                           : "RACING";
  return {std::to_string(row.place), row.name, total,
          row.bestLap ? LapTimer::LapClock(*row.bestLap) : "-"};
}

const char* HeadingFor(const packages::racing::RaceRules* rules) {
  if (!rules) return "TIME";
  switch (rules->Type()) {
    case packages::racing::RaceType::SpeedTrap:
      return "KM/H";
    case packages::racing::RaceType::Drift:
      return "POINTS";
    default:
      return "TIME";
  }
}

}  // namespace

std::string RaceResultsTable::TypeHeading() const {
  return typeHeading ? typeHeading->GetText() : "";
}

// An index outside the grid gives an empty list, while an unused row gives four empty strings.
std::vector<std::string> RaceResultsTable::Row(int i) const {
  std::vector<std::string> texts;
  if (i < 0 || static_cast<std::size_t>(i) >= cells.size()) return texts;
  for (const engine::Ref<engine::Text>& cell : cells[static_cast<std::size_t>(i)])
    texts.push_back(cell ? cell->GetText() : "");
  return texts;
}

void RaceResultsTable::LateUpdate() {
  const RaceStandings* s = standings.Get();
  if (!s) return;
  const packages::racing::RaceManager* manager = s->manager.Get();
  // Done before the early return below, because the heading is not part of the signature.
  if (engine::Text* heading = typeHeading.Get())
    heading->SetText(HeadingFor(manager ? manager->Rules() : nullptr));
  const std::vector<RaceResultRow> rows = s->Results();
  std::string signature;
  // The line break after each cell keeps neighbours apart: "1" and "23" would otherwise equal "12"
  // and "3".
  for (const RaceResultRow& row : rows)
    for (const std::string& cell : CellsOf(row)) signature += cell + '\n';
  if (signature == shown) return;
  shown = signature;
  const engine::Color highlight{0.1f, 0.85f, 1, 1}, plain = engine::ui::CurrentTheme().palette.text;
  const engine::Color dimmed{plain.r * 0.55f, plain.g * 0.55f, plain.b * 0.55f, plain.a};
  // Walks the grid, not the results: spare rows are blanked and results past the last row are not
  // shown.
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const bool used = r < rows.size();
    const std::vector<std::string> texts = used ? CellsOf(rows[r]) : std::vector<std::string>(4);
    for (std::size_t c = 0; c < cells[r].size(); ++c)
      if (engine::Text* text = cells[r][c].Get()) {
        text->SetText(texts[c]);
        // The player's highlight wins over dimming, so a knocked out player stays bright.
        text->SetColor(!used ? plain : rows[r].isPlayer ? highlight : rows[r].out ? dimmed : plain);
      }
  }
}

RaceResultsTable& BuildRaceResultsTable(engine::GameObject& parent, const engine::ui::Placement& at,
                                        RaceStandings& standings) {
  const engine::ui::Palette& palette = engine::ui::CurrentTheme().palette;
  engine::Image& panel = engine::ui::Panel("RaceResults", parent, at, palette.hudPanel);
  panel.RaycastTarget(false);
  engine::GameObject& table = panel.GetGameObject();
  auto& results = table.AddComponent<RaceResultsTable>();
  results.standings = &standings;
  // For a table 620 high this is 260, which puts the first row at 200 and the eighth at -192.
  const float top = at.size.y / 2 - 50;
  const char* headings[] = {"#", "RACER", "TIME", "BEST"};
  for (int c = 0; c < 4; ++c) {
    engine::Text& heading =
        engine::ui::Label(std::string("Heading") + headings[c], table,
                          {{kColumns[c], top}, {kWidths[c], 44}}, headings[c], kHeadingSize);
    // The one heading kept, since LateUpdate changes it with the race type.
    if (c == 2) results.typeHeading = &heading;
  }
  for (int r = 0; r < RaceResultsTable::kRows; ++r) {
    std::vector<engine::Ref<engine::Text>> row;
    for (int c = 0; c < 4; ++c)
      row.emplace_back(&engine::ui::Label(
          "Row" + std::to_string(r) + "Cell" + std::to_string(c), table,
          {{kColumns[c], top - 60 - kRowHeight * static_cast<float>(r)}, {kWidths[c], 48}}, "",
          kCellSize));
    results.cells.push_back(std::move(row));
  }
  return results;
}

}  // namespace scenes
