// What the game's and the driver's command lines share.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zorvi {

// For --saves: an empty name is no folder, and must not stand for the working folder or the player's own.
inline CLI::Validator folderName() {
  return {[](const std::string& folder) { return folder.empty() ? "needs the name of a folder" : ""; }, ""};
}

}  // namespace zorvi
