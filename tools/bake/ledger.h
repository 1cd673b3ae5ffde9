// Remembers what each source was baked to, so that only changed ones are baked again.
#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support.h"

namespace zorvi::bake {

// What baking one source gave.
// NOLINTNEXTLINE(bugprone-exception-escape): the check misreads the JSON library's destructor.
struct Product {
  std::vector<std::string> files;  // relative to the output folder
  nlohmann::json entry;            // what the catalogue needs to know
};

class Ledger {
 public:
  explicit Ledger(fs::path out);

  // The product of an earlier run if the fingerprint is the same and its files are there; else that of
  // `bake`. May be called from several threads.
  Product obtain(const std::string& source, const std::string& fingerprint,
                 const std::function<Product()>& bake);

  // Deletes what earlier runs made and this one did not ask for.
  void sweep();

  int bakedCount() const { return baked_; }

 private:
  void save() const;

  fs::path out_;
  std::mutex mutex_;
  nlohmann::json records_;
  std::vector<std::string> wanted_;
  int baked_ = 0;
};

}  // namespace zorvi::bake
