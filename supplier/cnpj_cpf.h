#pragma once
// The check of the supplier's number: the Receita Federal's check digits of a
// CNPJ (company) or a CPF (person), modulus 11.
#include <string>

// True when `numero`, taken as it is, is a CNPJ of 14 or a CPF of 11 digits
// with right check digits; any other character makes it false.
bool valida_cnpj_cpf(const std::string& numero);
