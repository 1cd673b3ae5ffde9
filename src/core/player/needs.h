#pragma once

#include <array>
#include <cstdint>

namespace zorvi {

class Game;
class SaveFile;
struct Content;

// Health, energy, satiety, fun and cleanliness, each from 0 to 1.
enum class Need : std::uint8_t { vida, energia, hambre, diversion, limpieza };

// The needs in estados.dat, and the clock that drains them. Every writer reads what it changes afresh from
// the file, and clamps what it writes. Cleanliness always counts from the date of the last full bath.
class Needs {
 public:
  // Declares that an estados.dat without a single need holds nothing of its own.
  static void markFile(Content& content);
  // Whether there is an estados.dat to read.
  static bool exist(Game& game);
  // Reads the file as it stands.
  void load(Game& game);
  // Writes a new pet's needs.
  void reset();
  // Writes a new pet's satiety, so that the tutorial has someone to feed.
  void resetHunger();
  // Writes every need as the time since its date has left it.
  void catchUp();

  // As last written (cleanliness: or as washed since), with no decay.
  double stored(Need need) const { return levels_.at(std::size_t(need)).cantidad; }
  // Brought up to date: what a bar shows.
  double current(Need need) const;
  // Brings a need up to date, adds `gain` and writes it. Gives the value written.
  double change(Need need, double gain);

  bool despierto() const { return despierto_; }
  // Books the energy up to now at the old rate, then wakes the pet or puts it to sleep.
  void setDespierto(bool awake);

  // The body shape, from 0 to 1 (slim).
  double cuerpo() const { return cuerpo_; }
  void changeCuerpo(double gain);

  // Takes from the stored cleanliness, with no decay.
  void soil(double loss);
  // Raises cleanliness in memory only, and says whether it is full.
  bool wash(double gain);
  // Writes full cleanliness, dated now. Says whether this bath pays: an hour has passed since `limpiezaT`.
  bool finishBath();
  // What a game does to the pet: a little dirtier, a little merrier.
  void playedGame();

 private:
  // A need's value, and the date for which it holds.
  struct Level {
    double cantidad = 0, tiempo = 0;
  };

  SaveFile& file() const;
  double now() const;
  Level read(Need need) const;
  double decayed(Need need, Level level) const;
  void write(Need need, double value);

  Game* game_ = nullptr;
  std::array<Level, 5> levels_;
  bool despierto_ = true;
  double cuerpo_ = 0;
  double limpiezaT_ = 0;  // the date that the bath's reward counts from
};

}  // namespace zorvi
