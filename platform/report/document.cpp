/*
 * Derives the sheet's size from A4 in inches times units_factor: at 2.54 units per inch, portrait
 * is 21 wide and 29.7 high.
 */
#include "platform/report/document.h"

namespace report {
namespace {

constexpr double kA4ShortSideInches = 210.0 / 25.4;
constexpr double kA4LongSideInches = 297.0 / 25.4;

}  // namespace

double Document::sheet_width() const {
  return (orientation == poPortrait ? kA4ShortSideInches : kA4LongSideInches) * units_factor;
}

double Document::sheet_height() const {
  return (orientation == poPortrait ? kA4LongSideInches : kA4ShortSideInches) * units_factor;
}

}  // namespace report
