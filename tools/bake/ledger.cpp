/*
 * Keeps a JSON record for each source, with its stamp, files and catalogue entry, and bakes again
 * when the stamp differs or a file is missing. Obtaining a source also marks it as wanted, which
 * the final sweep uses to tell what to delete.
 */
#include "ledger.h"

#include <algorithm>
#include <set>

namespace zorvi::bake {
namespace {

constexpr const char* kLedgerFile = "ledger.json";
// Raise this when a change to the bake alters what it makes of unchanged sources.
constexpr int kRevision = 2;

}  // namespace

Ledger::Ledger(fs::path out) : out_(std::move(out)) {
  // Parsing without exceptions turns a damaged ledger into a value that is no object; the run then
  // starts with no records and bakes everything.
  if (fs::exists(out_ / kLedgerFile))
    records_ = nlohmann::json::parse(readFile(out_ / kLedgerFile), nullptr, false);
  if (!records_.is_object()) records_ = nlohmann::json::object();
}

Product Ledger::obtain(const std::string& source, const std::string& fingerprint,
                       const std::function<Product()>& bake) {
  const std::string stamp = fmt::format("{}/{}", kRevision, fingerprint);
  std::unique_lock lock(mutex_);
  wanted_.push_back(source);
  std::vector<std::string> oldFiles;
  if (const auto record = records_.find(source); record != records_.end()) {
    oldFiles = record->at("files").get<std::vector<std::string>>();
    const bool whole =
        std::ranges::all_of(oldFiles, [&](const std::string& file) { return fs::exists(out_ / file); });
    if (whole && record->at("stamp") == stamp) return {oldFiles, record->at("entry")};
  }
  // Baking happens outside the lock so that other threads can bake meanwhile.
  lock.unlock();

  // With the old files gone, a bake that is cut short cannot be taken for the earlier one.
  for (const std::string& file : oldFiles) fs::remove(out_ / file);
  Product product = bake();

  lock.lock();
  records_[source] = {{"stamp", stamp}, {"files", product.files}, {"entry", product.entry}};
  ++baked_;
  // Saved after each bake, still under the lock, so an interrupted run keeps what it finished.
  save();
  return product;
}

void Ledger::sweep() {
  nlohmann::json kept = nlohmann::json::object();
  std::set<std::string> inUse;
  for (const std::string& source : wanted_) {
    kept[source] = records_.at(source);
    // A file that a dropped source once made may now belong to a wanted one, and must survive.
    for (const nlohmann::json& file : kept[source].at("files")) inUse.insert(file.get<std::string>());
  }
  for (const nlohmann::json& record : records_) {
    for (const std::string& file : record.at("files").get<std::vector<std::string>>()) {
      if (!inUse.contains(file)) fs::remove(out_ / file);
    }
  }
  records_ = std::move(kept);
  save();
}

void Ledger::save() const { writeFile(out_ / kLedgerFile, records_.dump()); }

}  // namespace zorvi::bake
