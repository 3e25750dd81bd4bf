#pragma once
// The string lists' comma text: how the supplier check splits the header's
// first line into items. Double quotes group an item (a doubled quote inside
// stands for one), and blanks split as commas do.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> split_comma_text(std::string_view line);

// The item at `index`; an index outside the list raises rtl::EStringListError.
const std::string& list_item(const std::vector<std::string>& items, int index);
