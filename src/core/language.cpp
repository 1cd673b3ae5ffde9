/*
 * Reads one text file per language at start-up into a table of columns, so that changing the
 * language later only moves an index. A malformed line or a gap in any file throws, even if the
 * player never picks that language.
 */
#include "core/language.h"

#include <algorithm>
#include <sstream>

#include "platform/assets/assets.h"

namespace zorvi {
namespace {

std::string withLineBreaks(std::string text) {
  // The search resumes at the replaced spot, which now holds a real line break and cannot match
  // again.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

// Reads lines of the form: 7 "Shoot the targets."
std::array<std::string, kTextRows> readColumn(const Assets& assets, const std::string& file) {
  std::array<std::string, kTextRows> column;
  std::istringstream lines(assets.text(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    // The text runs from the first quote to the last, so quotes inside it survive. Equal positions
    // mean one quote or none.
    const std::size_t open = line.find('"'), close = line.rfind('"');
    std::size_t row = 0;
    if (!(std::istringstream(line) >> row) || row >= kTextRows || open == close) {
      throw AssetError((file + " has a line that is no row: ").append(line));
    }
    column.at(row) = withLineBreaks(line.substr(open + 1, close - open - 1));
  }
  // An empty text counts as missing too.
  if (std::ranges::any_of(column, &std::string::empty)) throw AssetError(file + " lacks a row");
  return column;
}

}  // namespace

std::string_view knownLanguage(std::string_view code) {
  const auto found = std::ranges::find(kLanguageCodes, code);
  return found == kLanguageCodes.end() ? kLanguageCodes.front() : *found;
}

void LanguageTable::scrLenguajes(const Assets& assets) {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_.at(i) = readColumn(assets, "text/" + std::string(kLanguageCodes.at(i)) + ".txt");
  }
}

void LanguageTable::pick(std::string_view code) {
  // knownLanguage returns a listed code, so the search succeeds and the index is in range.
  active_ = std::size_t(std::ranges::find(kLanguageCodes, knownLanguage(code)) - kLanguageCodes.begin());
}

}  // namespace zorvi
