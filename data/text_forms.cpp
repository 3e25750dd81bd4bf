#include "data/text_forms.h"

#include <algorithm>
#include <cstdint>

namespace {

// The text's first "from" replaced by "to"; a text without one stays as it is.
// In place: GCC 12 at -O3 takes a text moved into a by-value parameter for
// one maybe left uninitialized, which -Werror refuses.
void replace_first(std::string& text, char from, char to) {
  const std::size_t found = text.find(from);
  if (found != std::string::npos) text[found] = to;
}

}  // namespace

std::string retira_brancos(std::string text) {
  const std::string_view kept = without_outer_blanks(text);
  text.erase(static_cast<std::size_t>(kept.data() - text.data()) + kept.size());
  text.erase(0, static_cast<std::size_t>(kept.data() - text.data()));
  return text;
}

std::string_view without_outer_blanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return text.substr(text.size());
  text.remove_suffix(text.size() - last - 1);
  text.remove_prefix(text.find_first_not_of(' '));
  return text;
}

std::string ponto_virgula(std::string text) {
  replace_first(text, '.', ',');
  return text;
}

std::string virgula_ponto(std::string text) {
  replace_first(text, ',', '.');
  return text;
}

std::string text_copy(std::string_view text, int start, int count) {
  // Positions are widened so that start + count cannot overflow.
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  const auto size = static_cast<std::int64_t>(text.size());
  if (first > size || count < 0) return std::string();
  // For "abcde" with start 4 and count 9, size - first + 1 is 2, so the result is "de".
  const std::int64_t taken = std::min<std::int64_t>(count, size - first + 1);
  return std::string(
      text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(taken)));
}

void text_insert(std::string_view inserted, std::string& text, int position, std::size_t capacity) {
  const std::size_t at =
      position < 1 ? 0 : std::min(static_cast<std::size_t>(position - 1), text.size());
  text.insert(at, inserted);
  // The cut takes the end of the whole text: "XY" inserted at 1 into "abc" with capacity 4 leaves
  // "XYab".
  if (text.size() > capacity) text.resize(capacity);
}
