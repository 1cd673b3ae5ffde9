/*
 * Holds file, text and threading helpers that share no state between calls. Files are read and
 * written whole, and trouble in doing so is thrown as an exception. inParallel() carries
 * exceptions from its worker threads back to the caller, so a job may fail in the same way as
 * ordinary code.
 */
#include "support.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <thread>

namespace zorvi::bake {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail("{}: cannot be read", file.string());
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void writeFile(const fs::path& file, std::string_view contents) {
  if (fs::exists(file) && fs::file_size(file) == contents.size() && readFile(file) == contents) return;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The new file lies in the same folder, so that the rename stays within one file system and
  // replaces the old file whole.
  const fs::path temporary = file.string() + ".new";
  std::ofstream out(temporary, std::ios::binary);
  out << contents;
  // Closing flushes what is buffered, so the check after it also sees a full disk.
  out.close();
  if (!out) fail("{}: cannot be written", file.string());
  fs::rename(temporary, file);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directories are listed in no set order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder() {
  std::string name = (fs::temp_directory_path() / "zorvi-bake-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) fail("{}: cannot be made", name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string digest(std::string_view contents) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(contents));
}

std::vector<double> parseNumbers(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace(spaced, ',', ' ');
  std::istringstream in(spaced);
  std::vector<double> numbers;
  // Skipping blanks before the test lets trailing ones end the list. `3,z` reads 3 and then throws
  // at the z.
  while (!(in >> std::ws).eof()) {
    if (!(in >> numbers.emplace_back())) fail("\"{}\" is not a list of numbers", text);
  }
  return numbers;
}

std::vector<std::string> split(std::string_view text, char separator) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string> pieces;
  std::istringstream in{std::string(text)};
  for (std::string piece; std::getline(in, piece, separator);) {
    const std::size_t first = piece.find_first_not_of(kBlanks);
    if (first == std::string::npos) continue;
    pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
  }
  return pieces;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // next++ hands each index to one thread, so the slots of `failures` need no lock.
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (...) {
        // An exception that left a worker thread would end the program.
        failures[index] = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> workers;
  // The calling thread works too: 10 jobs on 4 cores start 3 workers. An unknown number of cores
  // is given as 0, and the caller then does all the jobs alone.
  const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
  while (workers.size() + 1 < threads) workers.emplace_back(work);
  work();
  // Clearing joins the workers, so all failures are in place before they are read.
  workers.clear();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace zorvi::bake
