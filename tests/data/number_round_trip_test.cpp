// What the working files rely on: a value written as a fixed-format number
// reads back as the number written; and no text or finite value makes any
// form fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/numbers.h"

namespace {

// The value of a decimal text, correctly rounded: the reference to read against.
double decimal_value(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(FixedNumberRoundTrip, ReadsBackTheValueItRoundedTo) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> decimals_of(0, 4);
  std::uniform_int_distribution<int> kind_of(0, 2);
  std::uniform_real_distribution<double> uniform(0, 1e9);
  std::uniform_real_distribution<double> exponent_of(-6, 9);
  std::uniform_int_distribution<int> scale_of(0, 6);
  for (int i = 0; i < 200'000; ++i) {
    const int decimals = decimals_of(random);
    double value = 0;
    switch (kind_of(random)) {
      case 0:
        value = uniform(random);
        break;
      case 1:
        value = std::pow(10.0, exponent_of(random));
        break;
      default: {
        // Few decimals, so that halves at the last decimal written are common.
        const double scale = std::pow(10.0, scale_of(random));
        value = std::round(uniform(random) * scale) / scale;
      }
    }
    const std::string text = fixed_number(value, 0, decimals);
    SCOPED_TRACE(text);
    const RealReading reading = read_real(text);
    ASSERT_EQ(reading.error_position, 0);
    ASSERT_EQ(reading.value, decimal_value(text));
    ASSERT_LE(std::fabs(reading.value - value), 0.5 * std::pow(10.0, -decimals) + value * 1e-15);
    // Written again, the value read gives the same text.
    ASSERT_EQ(fixed_number(reading.value, 0, decimals), text);
  }
}

// Texts made mostly of the characters the readings look at.
std::string random_text(std::mt19937_64& random) {
  static constexpr char kAlphabet[] = "0123456789 +-.,eEx$Xaf";
  std::uniform_int_distribution<int> length_of(0, 30);
  std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text(static_cast<std::size_t>(length_of(random)), ' ');
  for (char& c : text) {
    const int p = pick(random);
    c = p < static_cast<int>(sizeof kAlphabet - 1) ? kAlphabet[p] : static_cast<char>(byte(random));
  }
  return text;
}

TEST(NumberForms, EveryTextGivesAValue) {
  std::mt19937_64 random(7);
  std::vector<std::string> texts = {std::string(6000, '9'),   "0." + std::string(6000, '0') + "1",
                                    "1E99999999999999999999", "," + std::string(6000, '7'),
                                    std::string(1, '\0'),     "\xFF\xFE"};
  for (int i = 0; i < 100'000; ++i) texts.push_back(random_text(random));
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const WholeReading whole = read_whole(text);
    ASSERT_GE(whole.error_position, 0);
    ASSERT_LE(whole.error_position, static_cast<int>(text.size()) + 1);
    const RealReading real = read_real(text);
    ASSERT_GE(real.error_position, 0);
    ASSERT_LE(real.error_position, static_cast<int>(text.size()) + 1);
    ASSERT_FALSE(std::isnan(real.value));
    const extended general = read_with_default(text, -1);
    ASSERT_TRUE(std::isfinite(general));
  }
}

TEST(NumberForms, EveryFiniteValueGivesATextThatReadsBackNearIt) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 20'000; ++i) {
    double value;
    do {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
    } while (!std::isfinite(value));
    SCOPED_TRACE(value);
    const double magnitude = std::fabs(value);

    const std::string fixed = fixed_number(value, 0, 4);
    const RealReading reading = read_real(fixed);
    ASSERT_EQ(reading.error_position, 0);
    ASSERT_LE(std::fabs(reading.value - value), 0.5e-4 + magnitude * 1e-15);

    const extended general = read_with_default(general_number(value), NAN);
    ASSERT_LE(std::fabs(general - value), magnitude * 1e-14);

    // Without its thousands points and with a decimal point, a pattern number
    // is a file-notation number near the value.
    std::string pattern = pattern_number("####,##0.00##", value);
    pattern.erase(std::remove(pattern.begin(), pattern.end(), '.'), pattern.end());
    std::replace(pattern.begin(), pattern.end(), ',', '.');
    const RealReading shown = read_real(pattern);
    ASSERT_EQ(shown.error_position, 0);
    ASSERT_LE(std::fabs(shown.value - value), 0.5e-4 + magnitude * 1e-15);
  }
}

}  // namespace
