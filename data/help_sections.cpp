/*
 * Cuts a help text in place by looking the mode up in a table and erasing one or two ranges, the
 * last erase giving the answer.
 */
#include "data/help_sections.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// A range the section leaves out: its start and length.
struct Removal {
  std::size_t start;
  std::size_t length;
};

struct HelpSection {
  int modo_ajuda;
  Removal first;
  std::optional<Removal> second;
};

// A second start counts in the already shortened text: for mode 2, 740 is original offset 2220, so
// 1480 to 2219 stay.
const HelpSection kSections[] = {
    {1, {1480, 10000}, std::nullopt},
    {2, {0, 1480}, Removal{740, 1000}},
    {3, {0, 2270}, Removal{162, 2220}},
    {4, {0, 2430}, std::nullopt},
};

// Deletes the range as a memo deletes a selection.
std::size_t remove(std::string& text, const Removal& removal) {
  // erase throws when its start lies past the end, but shortens an overlong length itself.
  const std::size_t start = std::min(removal.start, text.size());
  text.erase(start, removal.length);
  return start;
}

}  // namespace

std::size_t cut_help_section(std::string& text, int modo_ajuda) {
  const auto* section =
      std::find_if(std::begin(kSections), std::end(kSections),
                   [modo_ajuda](const HelpSection& s) { return s.modo_ajuda == modo_ajuda; });
  if (section == std::end(kSections)) return 0;
  std::size_t insertion = remove(text, section->first);
  if (section->second) insertion = remove(text, *section->second);
  return insertion;
}
