#pragma once
// The final proposal's sums over the priced products of the loaded table. The
// walk leaves `atual` at the number of products.
#include "data/numbers.h"
#include "data/tables.h"

// The checksum constant added once to every validation sum. Any issued
// proposal reveals it, so it is no secret; it only has to stay the same.
inline constexpr extended kValidationOffset = 48271.0371L;

// valor_total_proposta: the line totals, each written in the general number
// form, cut after two decimals and read back. soma_validacao: codigo times
// valor_unitario in extended precision, plus the offset, priced or not.
void compute_proposal_totals(dad_state& state);
