#pragma once
// What every fuzz target shares: a fresh folder of its own as the current
// directory (the readers read the current folder), files written as the bytes
// stand, and a check that ends the run with a report libFuzzer records.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/records.h"

inline constexpr char kFuzzFolderPrefix[] = "tamirel-fuzz-";

inline std::filesystem::path& fuzz_folder() {
  static std::filesystem::path folder;
  return folder;
}

// Removes the folders that runs which ended without their exit (a crash, a
// finding) left: their process is gone.
inline void remove_folders_of_ended_runs(const std::filesystem::path& base) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kFuzzFolderPrefix, 0) != 0) continue;
    const long pid = std::atol(name.c_str() + std::strlen(kFuzzFolderPrefix));
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      std::filesystem::remove_all(entry.path(), ignored);
  }
}

// Enters a folder of this process under /dev/shm where there is one, so that
// the files cost no disk; removed at exit, or by a later run when this one
// ends without its exit. Called from LLVMFuzzerInitialize, before libFuzzer
// reads its arguments: the names of inputs and corpus folders given relative
// to the folder the run started in are made absolute first.
inline void enter_fuzz_folder(int* argc, char*** argv) {
  static std::vector<std::string> absolute_names;
  absolute_names.reserve(static_cast<std::size_t>(*argc));
  for (int i = 1; i < *argc; ++i) {
    if ((*argv)[i][0] == '-') continue;
    absolute_names.push_back(std::filesystem::absolute((*argv)[i]).string());
    (*argv)[i] = absolute_names.back().data();
  }
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
  remove_folders_of_ended_runs(base);
  fuzz_folder() = base / (kFuzzFolderPrefix + std::to_string(::getpid()));
  std::error_code ignored;
  std::filesystem::remove_all(fuzz_folder(), ignored);
  if (!std::filesystem::create_directory(fuzz_folder(), ignored) ||
      ::chdir(fuzz_folder().c_str()) != 0)
    std::abort();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(fuzz_folder(), ignored);
  });
}

inline void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] inline void fuzz_failure(const char* check, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, check);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : fuzz_failure(#condition, __FILE__, __LINE__))

// Doubles equal as values, or both not a number.
inline bool same_value(double a, double b) { return a == b || (a != a && b != b); }

inline bool same_product(const TProduto& a, const TProduto& b) {
  return a.codigo == b.codigo && a.nome == b.nome && a.unidade == b.unidade &&
         same_value(a.quantidade, b.quantidade) && a.marca == b.marca &&
         same_value(a.valor_unitario, b.valor_unitario);
}

inline bool same_description(const TDescricao& a, const TDescricao& b) {
  return a.codigo == b.codigo && a.texto == b.texto;
}

template <typename Record, typename Same>
bool same_table(const std::vector<Record>& a, const std::vector<Record>& b, Same same) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

inline bool same_cliente(const TCliente& a, const TCliente& b) {
  return a.cidade == b.cidade && a.fornecedor == b.fornecedor && a.processo == b.processo &&
         a.tipo == b.tipo && a.cnpj_cpf == b.cnpj_cpf && a.tabela_criada == b.tabela_criada;
}
