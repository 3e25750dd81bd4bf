#pragma once
// The captions of the main window's header labels, as the header display shows
// them, in Windows-1252 bytes: the page header of every report.
#include <string>

struct HeaderCaptions {
  std::string cidade;
  std::string fornecedor;
  std::string processo;
  std::string tipo;
};
