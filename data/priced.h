#pragma once
#include "data/records.h"

// A product counts as priced once its unit price is above 0.
inline bool priced(const TProduto& p) { return p.valor_unitario > 0; }
