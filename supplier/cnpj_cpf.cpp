/*
 * Computes both check digits anew from the number's leading digits and compares the result with
 * the whole number; its length picks the weight table, once anything but the characters 0 to 9 is
 * ruled out.
 */
#include "supplier/cnpj_cpf.h"

#include <algorithm>
#include <array>

namespace {

// The weights of the second check digit's sum; the first one's uses all but
// the first weight, over one digit less.
constexpr std::array<int, 13> kCnpjWeights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 10> kCpfWeights = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

template <std::size_t N>
char check_digit(const std::string& digits, const std::array<int, N>& weights) {
  const std::size_t first_weight = N - digits.size();
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i)
    sum += (digits[i] - '0') * weights[first_weight + i];
  // For 12345678000195 the first sum is 222, remainder 2, digit 9; the second is 237, remainder 6,
  // digit 5. Remainders 0 and 1 give 0, since 11 minus them has two digits.
  const int remainder = sum % 11;
  return static_cast<char>('0' + (remainder < 2 ? 0 : 11 - remainder));
}

template <std::size_t N>
bool check_digits_right(const std::string& numero, const std::array<int, N>& weights) {
  std::string digits = numero.substr(0, N - 1);
  digits += check_digit(digits, weights);
  digits += check_digit(digits, weights);
  return digits == numero;
}

}  // namespace

bool valida_cnpj_cpf(const std::string& numero) {
  if (numero.size() != 14 && numero.size() != 11) return false;
  if (!std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  if (numero.size() == 14) return check_digits_right(numero, kCnpjWeights);
  return check_digits_right(numero, kCpfWeights);
}
