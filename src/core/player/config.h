#pragma once

#include <string>
#include <string_view>

namespace zorvi {

class Game;
struct Content;

// The settings in config.dat. Every change is written through.
class Config {
 public:
  // Declares that a config.dat without a single setting holds nothing of its own.
  static void markFile(Content& content);
  // Reads the file, or creates it with the device's language. Says whether this is a first run.
  bool load(Game& game);

  // The language code: one of the list's, as anything else reads and stores as English.
  const std::string& idioma() const { return idioma_; }
  void setIdioma(std::string_view code);

  // Whether clothes were bought and the closet has not been opened since.
  bool NuevaRopa() const { return NuevaRopa_; }
  void setNuevaRopa(bool unseen);

  // Whether the tutorial has reached its last step.
  bool PreguntarComentario() const { return PreguntarComentario_; }
  void finishTutorial();

 private:
  Game* game_ = nullptr;
  std::string idioma_;
  bool NuevaRopa_ = false, PreguntarComentario_ = false;
};

}  // namespace zorvi
