// One line of a text source, read word by word.
#pragma once

#include <charconv>
#include <cmath>
#include <deque>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvi {

// Double quotes hold blanks, and # starts a comment. What is not as expected throws std::invalid_argument.
class SourceLine {
 public:
  explicit SourceLine(const std::string& text) {
    std::istringstream in(text);
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words_.push_back(word);
  }

  bool empty() const { return words_.empty(); }
  std::vector<std::string> rest() const { return {words_.begin(), words_.end()}; }

  // Takes the next word if it is this one.
  bool accept(std::string_view keyword) {
    if (empty() || words_.front() != keyword) return false;
    words_.pop_front();
    return true;
  }

  // Takes the next word; `what` names it in the error.
  std::string word(std::string_view what) {
    if (empty()) throw std::invalid_argument(std::string(what) + " is missing");
    std::string first = std::move(words_.front());
    words_.pop_front();
    return first;
  }

  double number(std::string_view what) { return toNumber(word(what)); }

  void expectEnd() const {
    if (!empty()) throw std::invalid_argument("did not expect \"" + words_.front() + "\"");
  }

  static double toNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
      throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    }
    return value;
  }

 private:
  std::deque<std::string> words_;
};

}  // namespace zorvi
