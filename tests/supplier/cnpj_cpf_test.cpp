/*
 * Runs a validity check for CPF and CNPJ numbers over one table of accepted and refused strings.
 * The text must be bare digits, 11 for a CPF or 14 for a CNPJ, with two check digits at the end.
 * The table covers the remainders where the rule bends, single changed digits, stray characters
 * and the lengths around the two right ones.
 */
#include "supplier/cnpj_cpf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A new case needs just a row; the name says in a failure which row it was.
struct Number {
  const char* name;
  std::string numero;
  bool valid;
};

// Every number is our own: a base picked at random and its check digits
// computed by hand from the modulus 11 rule.
const std::vector<Number> kNumbers = {
    // CPF
    {"CPF", "72943648345", true},
    {"CPF whose first remainder is 0", "56712565502", true},
    {"CPF whose first remainder is 1", "35665936308", true},
    {"CPF whose first remainder is 10", "31444294814", true},
    {"CPF whose second remainder is 0", "87345450260", true},
    {"CPF whose second remainder is 1", "82391823720", true},
    {"CPF whose second remainder is 10", "17336283551", true},
    {"CPF with its last check digit changed", "72943648346", false},
    {"CPF with its first check digit changed", "72943648245", false},
    {"CPF with its check digits swapped", "72943648354", false},
    {"CPF with a base digit changed", "72943548345", false},
    {"CPF with its punctuation", "729.436.483-45", false},
    {"CPF with a comma among its digits", "7294364,345", false},
    {"CPF with a blank after it", "72943648345 ", false},
    {"CPF with a blank in front", " 2943648345", false},
    {"eleven zeros", "00000000000", true},
    {"eleven ones", "11111111111", true},
    {"eleven fives", "55555555555", true},
    {"eleven nines", "99999999999", true},
    // CNPJ
    {"CNPJ", "78021746000179", true},
    {"CNPJ whose first remainder is 0", "68127864000102", true},
    {"CNPJ whose first remainder is 1", "98845520000108", true},
    {"CNPJ whose first remainder is 10", "00642301000119", true},
    {"CNPJ whose second remainder is 0", "59004070000160", true},
    {"CNPJ whose second remainder is 1", "52338412000130", true},
    {"CNPJ whose second remainder is 10", "50955324000151", true},
    {"CNPJ with its last check digit changed", "78021746000178", false},
    {"CNPJ with its check digits swapped", "78021746000197", false},
    {"CNPJ with equal check digits swapped", "52992312000122", true},
    {"CNPJ with a base digit changed", "78021746100179", false},
    {"CNPJ with its punctuation", "78.021.746/0001-79", false},
    {"CNPJ with a comma among its digits", "7802174600,179", false},
    {"CNPJ with a letter for a digit", "7802174600O179", false},
    {"fourteen zeros", "00000000000000", true},
    {"fourteen ones", "11111111111111", false},
    {"fourteen nines", "99999999999999", false},
    // Neither
    {"empty", "", false},
    {"10 digits", "7294364834", false},
    {"12 digits", "780217460001", false},
    {"13 digits", "7802174600017", false},
    {"15 digits", "780217460001790", false},
    {"a valid CPF with a digit more", "729436483450", false},
};

// For 72943648345 the weights 10 down to 2 give 282, remainder 7, so the first check digit is 11 -
// 7 = 4. Weights 11 down to 2, with that 4 included, give 336, remainder 6, so the second is 5.
// Remainders 0 and 1 both give the digit 0. Eleven equal digits are accepted because they satisfy
// the sums; fourteen ones fail, since the first check digit would be 8.
TEST(ValidaCnpjCpf, AcceptsOnlyRightCheckDigits) {
  for (const Number& n : kNumbers) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(valida_cnpj_cpf(n.numero), n.valid) << n.numero;
  }
}

}  // namespace
