#include "design/diagnostics.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace boxsmith {

void DiagnosticList::Report(Warning warning, int line, int column, std::string_view subject,
                            std::string_view detail) {
  if (Wants(warning)) {
    diagnostics_.push_back({warning, line, column, std::string(subject), std::string(detail)});
  }
}

void DiagnosticList::SortByPlace() {
  const auto place = [&](std::size_t i) {
    return std::pair(diagnostics_[i].line, diagnostics_[i].column);
  };
  // The diagnostics' numbers are sorted and each diagnostic moved once: the
  // densest design's 2000 warnings, sorted themselves, took 1.8 million
  // instructions of the 4.5 million its --check run executes.
  std::vector<std::size_t> order(diagnostics_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
  // The first of each warning at each place is kept.
  std::vector<Diagnostic> sorted;
  sorted.reserve(diagnostics_.size());
  std::size_t placeStart = 0;  // where the kept diagnostics of the current place begin
  for (const std::size_t i : order) {
    Diagnostic& d = diagnostics_[i];
    if (sorted.empty() || std::pair(sorted.back().line, sorted.back().column) != place(i)) {
      placeStart = sorted.size();
    }
    const bool repeat =
        std::any_of(sorted.begin() + static_cast<std::ptrdiff_t>(placeStart), sorted.end(),
                    [&](const Diagnostic& kept) { return kept.warning == d.warning; });
    if (!repeat) {
      sorted.push_back(std::move(d));
    }
  }
  diagnostics_ = std::move(sorted);
  std::stable_sort(errors_.begin(), errors_.end(), [](const DesignError& a, const DesignError& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
}

}  // namespace boxsmith
