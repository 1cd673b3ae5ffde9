#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvi {

class Assets;

// The rows of the language table, in their numbered order.
enum class TextRow : std::uint8_t {
  flightHint,
  forestHint,
  thiefHint,
  candyHint,
  bubblesHint,
  stairsHint,
  stationHint,
  archeryHint,
  nickname,
  language,
  ownName,  // the language's name for itself
  newHighScore,
  highScore,
  moreLevels,
  welcome,
  naming,
  care,
};
inline constexpr std::size_t kTextRows = std::size_t(TextRow::care) + 1;

// The languages in the order of the settings list. Each has its file in assets/text.
inline constexpr std::array<std::string_view, 20> kLanguageCodes{"en", "ca", "cs", "da", "de", "es", "fr",
                                                                 "hu", "it", "nl", "pl", "pt", "rm", "ru",
                                                                 "sk", "zh", "ja", "ar", "hi", "ko"};

// The list's own code if it has this one, else English's. No other code is stored.
std::string_view knownLanguage(std::string_view code);

// Every text of the game in every language, and which language is active.
class LanguageTable {
 public:
  // Fills the table. A file with a missing row throws AssetError.
  void scrLenguajes(const Assets& assets);
  // The language pick: English for any code that is not in the list.
  void pick(std::string_view code);

  const std::string& operator[](TextRow row) const { return in(active_, row); }
  const std::string& in(std::size_t language, TextRow row) const {
    return columns_.at(language).at(std::size_t(row));
  }

 private:
  std::array<std::array<std::string, kTextRows>, kLanguageCodes.size()> columns_;
  std::size_t active_ = 0;
};

}  // namespace zorvi
