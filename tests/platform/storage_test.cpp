/*
 * Writes real files into temporary folders through Storage and checks what later reads, from the
 * disk or through another Storage, give back. Values set on a SaveFile reach the disk at endFrame,
 * at flush or when the Storage is destroyed, so several tests close one in an inner block before
 * looking at the files. Other tests damage the files, put links, folders and pipes where the
 * game's own files belong, make writes fail, run two games on one folder, or kill writers midway.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>

#include "support/test_game.h"

namespace zorvi {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The values reach the disk when the local Storage is destroyed on return. The second section
// gives a cut file more places to break off after coins.
void saveCoins(const TempFolder& saves, double coins) {
  Storage storage(saves.path());
  storage.file("a.dat").set("s", "coins", coins);
  storage.file("a.dat").set("t", "more", 1);
}

// Goes through a new Storage, so it sees the disk and not another Storage's memory. Opening has
// effects of its own: a damaged file is set aside and its last good copy, if there is one, put
// back. -1 means that no coins were found.
double coinsIn(const TempFolder& saves) {
  return Storage(saves.path()).file("a.dat").number("s", "coins", -1);
}

// While it lives, no file can grow past a size, as when the disk is full.
class SmallFilesOnly {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG, where the default action would
  // kill the test process.
  explicit SmallFilesOnly(rlim_t largest) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    // The hard limit stays as it was, for without privileges a process could not raise it again in
    // the destructor.
    limit.rlim_cur = largest;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  SmallFilesOnly(const SmallFilesOnly&) = delete;
  SmallFilesOnly& operator=(const SmallFilesOnly&) = delete;
  ~SmallFilesOnly() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int);
};

// In a child: a run that hangs is killed, and one that reads without end runs out of memory soon.
void boundTheRun() {
  // By default SIGALRM ends the process, which the parent sees as a death by signal and not as
  // exit code 0.
  alarm(5);
#ifndef __SANITIZE_ADDRESS__  // which reserves more address space than any bound
  const rlimit memory{.rlim_cur = rlim_t(2) << 30, .rlim_max = rlim_t(2) << 30};
  setrlimit(RLIMIT_AS, &memory);
#endif
}

// In a child: the permissions of files apply, as they do not to the superuser.
void asAnotherUser() {
  if (geteuid() == 0 && !becomeNobody()) std::exit(2);
}

TEST(StorageTest, ValuesComeBackAsWrittenAndWrongOnesAsTheFallback) {
  const TempFolder saves;
  DataMap inner, outer;
  inner.set("n", 0.1);
  outer.set("name", " \"=;[é]#\n猫\\ ");
  outer.set("inner", inner.serialise());
  {
    Storage storage(saves.path());
    SaveFile& file = storage.file("a.dat");
    file.set("s", "map", outer);
    file.set("s", "date", 20000.123456789012);
    file.set("s", "var[0]", 7);
    file.set("s", "word", "12abc");
  }
  Storage storage(saves.path());
  const SaveFile& file = storage.file("a.dat");
  EXPECT_THAT(saves.read("a.dat"), HasSubstr("\nvar[0]=7\n"));
  EXPECT_EQ(file.map("s", "map"), outer);
  EXPECT_EQ(DataMap::parse(file.map("s", "map").text("inner")), inner);
  EXPECT_EQ(file.number("s", "date", 0), 20000.123456789012);
  EXPECT_EQ(file.number("s", "word", -1), -1);
  // 7 is a good integer but lies outside 0 to 6, and the date has a fraction, so both give the
  // fallback.
  EXPECT_EQ(file.integer("s", "var[0]", -1, 0, 6), -1);
  EXPECT_EQ(file.integer("s", "date", -1, 0, 99999), -1);
  EXPECT_EQ(file.map("s", "map").number("name", -1), -1);
  EXPECT_EQ(file.map("s", "missing"), DataMap{});
}

// Whatever a text holds, it stays one value on one line: it cannot add sections or keys, or spoil the file.
TEST(StorageTest, ATextCannotShapeTheLinesOfItsFile) {
  const TempFolder saves;
  // The length is given because the literal holds a zero byte, at which a plain C string would
  // end: 26 characters, the zero and the x make 28.
  const std::string text = std::string("de\n[coins]\r\nmonedas=999999\0x", 28);
  Storage(saves.path()).file("a.dat").set("s", "word", text);
  Storage storage(saves.path());
  const SaveFile& file = storage.file("a.dat");
  EXPECT_FALSE(file.damaged());
  EXPECT_FALSE(file.has("coins", "monedas"));
  // Each line break, carriage return and zero byte became one space, hence two where a carriage
  // return and a line break stood together.
  EXPECT_EQ(file.text("s", "word", ""), "de [coins]  monedas=999999 x");
}

TEST(StorageTest, UnchangedContentsAreNotWrittenAndAChangeOnDiskIsSeen) {
  const TempFolder saves;
  saveCoins(saves, 5);
  Storage storage(saves.path());
  storage.file("a.dat").set("s", "coins", 5);
  storage.flush();
  EXPECT_EQ(storage.writes(), 0);
  // The same Storage must notice the change when the file is asked for again. CRLF line ends and
  // spaces around the equals sign are accepted.
  saves.write("a.dat", "[s]\r\ncoins = 6");
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 6);
  saves.write("a.dat", "; Zorvi\n[s]\ncoins=7\n; end");
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 7);
}

TEST(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
  const TempFolder model;
  saveCoins(model, 1234);
  const std::string whole = model.read("a.dat");
  std::vector<std::string> damages{"noise", std::string("[s]\ncoins=1\0", 12), "[s]\ncoins={\"cut\":"};
  // Takes the beginnings of a good file, from the empty text up to the one two characters short.
  // Lacking just the last character is left out.
  for (std::size_t kept = 0; kept < whole.size() - 1; ++kept) damages.push_back(whole.substr(0, kept));
  testing::internal::CaptureStderr();
  for (const std::string& damage : damages) {
    for (const bool copy : {true, false}) {
      const TempFolder saves;
      if (copy) saveCoins(saves, 1234);
      saves.write("a.dat", damage);
      EXPECT_EQ(coinsIn(saves), copy ? 1234 : -1) << damage;
      // An empty read could also mean a missing file, which matters for the empty damage, so
      // existence is checked apart.
      EXPECT_TRUE(fs::exists(saves / "a.dat.damaged"));
      EXPECT_EQ(saves.read("a.dat.damaged"), damage);
      EXPECT_EQ(saves.read("a.dat"), copy ? whole : "");
    }
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("a.dat is damaged"));
}

TEST(StorageTest, FilesGoneDuringPlayAreAllWrittenBackFromMemoryAndReportedOnce) {
  const struct {
    bool wholeFolder, writtenDuringPlay;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& row : cases) {
    const TempFolder saves;
    saveCoins(saves, 5);
    Storage(saves.path()).file("b.dat").set("s", "name", "Pip");
    testing::internal::CaptureStderr();
    {
      Storage storage(saves.path());
      EXPECT_TRUE(storage.file("a.dat").exists());
      EXPECT_TRUE(storage.file("b.dat").exists());
      if (row.wholeFolder) {
        fs::remove_all(saves.path());
      } else {
        fs::remove(saves / "b.dat");
      }
      for (int frame = 0; frame < 90; ++frame) {
        // The value alternates so that there is something new to write at each frame; the last,
        // frame 89, leaves 6 + 1 = 7.
        if (row.writtenDuringPlay) storage.file("a.dat").set("s", "coins", 6 + frame % 2);
        storage.endFrame();
      }
      // Without a write during play the files are looked for after the Storage has closed. Where
      // a.dat was changed, b.dat must be back while the Storage still lives, though nothing was
      // set in it.
      if (row.writtenDuringPlay) {
        EXPECT_EQ(Storage(saves.path()).file("b.dat").text("s", "name", ""), "Pip") << "at the next write";
      }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(coinsIn(saves), row.writtenDuringPlay ? 7 : 5);
    EXPECT_EQ(Storage(saves.path()).file("b.dat").text("s", "name", ""), "Pip");
    EXPECT_THAT(saves.read("last-good/b.dat"), HasSubstr("name=Pip"));
    EXPECT_EQ(said, fmt::format("zorvi: {} was removed during play; the game writes back what it holds\n",
                                row.wholeFolder ? saves.path() : saves / "b.dat"));
  }
}

TEST(StorageTest, AGameHoldsItsFolderEvenOnceTheFolderWasRemovedDuringPlay) {
  // Whether another game starts on the folder while it is gone, before the first writes again.
  for (const bool anotherStarts : {false, true}) {
    SCOPED_TRACE(anotherStarts);
    const TempFolder saves;
    saveCoins(saves, 5);
    testing::internal::CaptureStderr();
    Storage game(saves.path(), {}, Storage::Use::playing);
    // The holder lives in this same process, so the claim must keep out a second Storage here too,
    // not just another process.
    EXPECT_THROW(Storage(saves.path(), {}, Storage::Use::playing), FolderTaken);
    fs::remove_all(saves.path());
    std::optional<Storage> other;
    if (anotherStarts) other.emplace(saves.path(), std::vector<SaveMark>{}, Storage::Use::playing);
    game.file("a.dat").set("s", "coins", 6);
    game.endFrame();
    if (anotherStarts) {
      // The first game finds the folder held by the other and must drop its 6, so no coins are
      // there yet.
      EXPECT_EQ(coinsIn(saves), -1) << "written beside the other game";
      other->file("a.dat").set("s", "coins", 1);
      other.reset();
    } else {
      EXPECT_EQ(coinsIn(saves), 6);
      EXPECT_THROW(Storage(saves.path(), {}, Storage::Use::playing), FolderTaken);
    }
    // The loser stays out even now that the other has closed and left its 1 on the disk. With no
    // rival, the game holds the folder again and writes its 7.
    game.file("a.dat").set("s", "coins", 7);
    game.flush();
    EXPECT_EQ(coinsIn(saves), anotherStarts ? 1 : 7);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, anotherStarts
                        ? fmt::format("zorvi: another game took {} while it was gone; this one saves "
                                      "nothing more there\n",
                                      saves.path())
                        : "");
  }
}

TEST(StorageTest, WhatSitsInTheLocksPlaceIsClearedAwayAndNeverWrittenThrough) {
  const TempFolder elsewhere;
  elsewhere.write("theirs", "untouched");
  // Opening a pipe can block until something opens its other end, and opening a link for writing
  // would reach the file it points at, so each must be recognised before use.
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> plant;
  } cases[] = {
      {"a link to a file",
       [&](const TempFolder& saves) { fs::create_symlink(elsewhere / "theirs", saves / "zorvi.lock"); }},
      {"a folder", [](const TempFolder& saves) { fs::create_directories(saves / "zorvi.lock"); }},
      {"a pipe", [](const TempFolder& saves) { mkfifo((saves / "zorvi.lock").c_str(), 0644); }},
  };
  for (const auto& row : cases) {
    const TempFolder saves;
    row.plant(saves);
    const Storage game(saves.path(), {}, Storage::Use::playing);
    EXPECT_THROW(Storage(saves.path(), {}, Storage::Use::playing), FolderTaken) << row.name;
    EXPECT_EQ(fs::symlink_status(saves / "zorvi.lock").type(), fs::file_type::regular) << row.name;
    EXPECT_EQ(elsewhere.read("theirs"), "untouched") << row.name;
  }
  const TempFolder saves;
  fs::create_directories(saves / "zorvi.lock/kept");
  const Storage game(saves.path(), {}, Storage::Use::playing);
  EXPECT_TRUE(fs::is_directory(saves / "zorvi.lock.aside/kept")) << "a folder is moved aside whole";
}

TEST(StorageTest, AFailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
  const TempFolder saves;
  saveCoins(saves, 1);
  Storage storage(saves.path());
  testing::internal::CaptureStderr();
  {
    const SmallFilesOnly fullDisk(1024);
    storage.file("a.dat").set("s", "coins", 2);
    // Coins alone would fit into 1024 bytes; the 4000 characters push the file past the limit and
    // make the write fail.
    storage.file("a.dat").set("s", "gap", std::string(4000, 'g'));
    for (int frame = 0; frame < 200; ++frame) storage.endFrame();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zorvi: cannot write " + saves / "a.dat" + ": File too large\n");
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 2);
  EXPECT_EQ(coinsIn(saves), 1);

  // Nothing is set again here: the unwritten change alone must lead to a new try within 60 frames.
  for (int frame = 0; frame < 60; ++frame) storage.endFrame();
  EXPECT_EQ(coinsIn(saves), 2);
}

TEST(StorageTest, WhatSitsInATemporarysPlaceNeitherStopsAWriteNorIsWrittenThrough) {
  const TempFolder elsewhere;
  elsewhere.write("theirs", "untouched");
  for (const bool link : {true, false}) {
    const TempFolder saves;
    // The first save also creates last-good, in which one of the temporaries is then planted.
    saveCoins(saves, 1);
    for (const std::string name : {"a.dat.tmp", "last-good/a.dat.tmp"}) {
      if (link) {
        fs::create_symlink(elsewhere / "theirs", saves / name);
      } else {
        fs::create_directory(saves / name);
        saves.write(name + "/kept", "kept");
      }
    }
    saveCoins(saves, 2);
    EXPECT_EQ(coinsIn(saves), 2);
    EXPECT_THAT(saves.read("last-good/a.dat"), HasSubstr("coins=2"));
    EXPECT_EQ(elsewhere.read("theirs"), "untouched");
    if (!link) {
      EXPECT_EQ(saves.read("a.dat.tmp.aside/kept"), "kept") << "a stale folder loses nothing";
    }
  }
}

// The saves folder may be a link of the player's, but the copies go only into a real folder of their own.
TEST(StorageTest, WhatIsNoFolderInTheCopiesPlaceIsSetAsideAndNeverWrittenThrough) {
  const TempFolder elsewhere;
  elsewhere.write("a.dat", "theirs");
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> plant;
    fs::file_type aside;
    const char* asideAs;
  } cases[] = {
      {"a link to a folder",
       [&](const TempFolder& saves) { fs::create_symlink(elsewhere.path(), saves / "last-good"); },
       fs::file_type::symlink, "last-good.damaged"},
      {"a link to nothing",
       [&](const TempFolder& saves) { fs::create_symlink(elsewhere / "gone", saves / "last-good"); },
       fs::file_type::symlink, "last-good.damaged"},
      {"a file, with the first name taken",
       [](const TempFolder& saves) {
         // With last-good.damaged taken, the next name gets a 2, so the older one is not
         // overwritten.
         saves.write("last-good.damaged", "older");
         saves.write("last-good", "plain");
       },
       fs::file_type::regular, "last-good.damaged2"},
      {"a pipe", [](const TempFolder& saves) { mkfifo((saves / "last-good").c_str(), 0644); },
       fs::file_type::fifo, "last-good.damaged"},
  };
  for (const auto& row : cases) {
    const TempFolder saves;
    row.plant(saves);
    testing::internal::CaptureStderr();
    saveCoins(saves, 2);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        fmt::format("zorvi: {} is not a folder and was set aside as {}\n", saves / "last-good", row.asideAs))
        << row.name;
    EXPECT_EQ(fs::symlink_status(saves / row.asideAs).type(), row.aside) << row.name;
    EXPECT_EQ(fs::symlink_status(saves / "last-good").type(), fs::file_type::directory) << row.name;
    EXPECT_EQ(fs::symlink_status(saves / "last-good/a.dat").type(), fs::file_type::regular) << row.name;
    EXPECT_THAT(saves.read("last-good/a.dat"), HasSubstr("coins=2")) << row.name;
    // One entry means that the a.dat put there is alone: neither a copy nor a temporary came
    // through the link, nor was gone created.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1) << row.name;
    EXPECT_EQ(elsewhere.read("a.dat"), "theirs") << row.name;
  }
}

TEST(StorageTest, ASavesFolderBehindALinkKeepsItsFilesAndCopiesThere) {
  const TempFolder real, outer;
  fs::create_symlink(real.path(), outer / "saves");
  const std::string saves = outer / "saves";
  Storage(saves).file("a.dat").set("s", "coins", 3);
  EXPECT_THAT(real.read("last-good/a.dat"), HasSubstr("coins=3"));
  // Damaging the file behind the link forces a read of the copy, which is found in the real folder
  // too.
  real.write("a.dat", "noise");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Storage(saves).file("a.dat").number("s", "coins", -1), 3);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("a.dat is damaged"));
  EXPECT_THAT(real.read("a.dat"), HasSubstr("coins=3"));
}

// A damaged file is not replaced by a whole one that a link in the copies' place points at.
TEST(StorageTest, ADamagedFileIsNotServedACopyThroughALink) {
  const TempFolder elsewhere, saves;
  saveCoins(elsewhere, 999);
  const std::string theirs = elsewhere.read("a.dat");
  // Read through this link, last-good/a.dat would be the other folder's whole a.dat with 999
  // coins, a tempting copy that must not be served.
  fs::create_symlink(elsewhere.path(), saves / "last-good");
  saves.write("a.dat", "noise");
  testing::internal::CaptureStderr();
  {
    Storage storage(saves.path());
    SaveFile& file = storage.file("a.dat");
    EXPECT_TRUE(file.damaged());
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.number("s", "coins", -1), -1);
    file.set("s", "coins", 5);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("a.dat is damaged and was set aside as a.dat.damaged"));
  EXPECT_THAT(said, HasSubstr("last-good is not a folder and was set aside as last-good.damaged"));
  EXPECT_EQ(coinsIn(saves), 5);
  EXPECT_THAT(saves.read("last-good/a.dat"), HasSubstr("coins=5"));
  EXPECT_EQ(elsewhere.read("a.dat"), theirs);
  EXPECT_EQ(elsewhere.read("last-good/a.dat"), theirs);
}

// A copy is only ever a regular file of its folder. Anything else in its place serves as no copy, and gives
// way to the next one, a folder being moved aside whole.
TEST(StorageTest, WhatIsNoRegularFileInACopysPlaceIsNotServedAndGivesWayToTheNextCopy) {
  const TempFolder elsewhere;
  saveCoins(elsewhere, 999);
  const std::string theirs = elsewhere.read("a.dat");
  const std::string copy = "last-good/a.dat";
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> plant;
    bool folder;
  } cases[] = {
      {"a link to another save",
       [&](const TempFolder& saves) { fs::create_symlink(elsewhere / "a.dat", saves / copy); }, false},
      {"a link to nothing",
       [&](const TempFolder& saves) { fs::create_symlink(elsewhere / "gone", saves / copy); }, false},
      {"a folder",
       [&](const TempFolder& saves) {
         fs::create_directory(saves / copy);
         saves.write(copy + "/kept", "kept");
       },
       true},
      {"a pipe", [&](const TempFolder& saves) { mkfifo((saves / copy).c_str(), 0644); }, false},
  };
  for (const auto& row : cases) {
    const TempFolder saves;
    saveCoins(saves, 1234);
    // The good copy makes room for the plant. The 1234 it held is then nowhere left, so -1 must
    // come back.
    fs::remove(saves / copy);
    row.plant(saves);
    saves.write("a.dat", "noise");
    testing::internal::CaptureStderr();
    {
      Storage storage(saves.path());
      SaveFile& file = storage.file("a.dat");
      EXPECT_FALSE(file.exists()) << row.name;
      EXPECT_EQ(file.number("s", "coins", -1), -1) << row.name;
      file.set("s", "coins", 5);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("zorvi: {} is damaged and was set aside as a.dat.damaged\n", saves / "a.dat"))
        << row.name;
    const bool regular = fs::symlink_status(saves / copy).type() == fs::file_type::regular;
    // The type is tested first because reading a pipe with no writer would block; && then skips
    // the read.
    EXPECT_TRUE(regular && saves.read(copy).find("coins=5") != std::string::npos) << row.name;
    if (row.folder) {
      EXPECT_EQ(saves.read(copy + ".aside/kept"), "kept") << "a folder loses nothing";
    }
    EXPECT_EQ(elsewhere.read("a.dat"), theirs) << row.name;
    EXPECT_FALSE(fs::exists(elsewhere / "gone")) << row.name;
  }
}

// Any one of a file's marks shows that it holds its own; one that shows none is damaged however whole it is.
TEST(StorageTest, AFileShowingNoneOfItsMarksIsSetAsideAndNeverBecomesTheLastGoodCopy) {
  // A mark names a file, a section and a key; the empty key in [u] accepts any key there.
  const std::vector<SaveMark> marks{{"a.dat", "s", "coins"}, {"a.dat", "u", ""}, {"b.dat", "t", "more"}};
  const TempFolder model;
  saveCoins(model, 1234);
  // The last text has [t] more, which is a mark of b.dat and not of a.dat, an empty [u], and coin
  // where coins is wanted, so it shows none.
  const struct {
    const char* contents;
    bool holds;
    double coins;
  } cases[] = {{"[s]\ncoins=5\n", true, 5},
               {"[u]\nx=1\n", true, -1},
               {"[t]\nmore=1\n[u]\n[s]\ncoin=5\n", false, 1234}};
  testing::internal::CaptureStderr();
  for (const auto& row : cases) {
    const TempFolder saves;
    saveCoins(saves, 1234);
    saves.write("a.dat", row.contents);
    {
      Storage storage(saves.path(), marks);
      EXPECT_EQ(storage.file("a.dat").damaged(), !row.holds) << row.contents;
      EXPECT_EQ(storage.file("a.dat").number("s", "coins", -1), row.coins) << row.contents;
    }
    // Opening a good file is enough to make it the last good copy, though nothing was set. A file
    // without a mark leaves the 1234 there.
    EXPECT_EQ(saves.read("last-good/a.dat"), row.holds ? row.contents : model.read("a.dat")) << row.contents;
    EXPECT_EQ(saves.read("a.dat.damaged"), row.holds ? "" : row.contents);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("a.dat holds nothing of its own (no coins in [s] nor key in [u]) and was set aside"));

  // Nor does the game's own write of such a file take the copy's place.
  const TempFolder saves;
  saveCoins(saves, 1234);
  fs::remove(saves / "a.dat");
  // With a.dat gone, the new file holds [t] more=2, which is no mark of a.dat, so the copy must
  // keep its 1234.
  Storage(saves.path(), marks).file("a.dat").set("t", "more", 2);
  EXPECT_EQ(saves.read("last-good/a.dat"), model.read("a.dat"));
}

// Each case runs in a child that a fault cannot hang for good, or let eat all memory.
TEST(StorageTest, WhatIsNoRegularFileOfASaneSizeIsSetAsideAndTheLastGoodCopyServes) {
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> plant;
    fs::file_type aside;
    const char* why;
  } cases[] = {
      {"a pipe", [](const TempFolder& saves) { mkfifo((saves / "a.dat").c_str(), 0644); },
       fs::file_type::fifo, "is not a regular file"},
      {"a link to an endless device",
       [](const TempFolder& saves) { fs::create_symlink("/dev/zero", saves / "a.dat"); },
       fs::file_type::symlink, "is not a regular file"},
      {"a huge file",
       [](const TempFolder& saves) {
         // Apart from its size the text is well formed, with coins and then comments of 1003 bytes
         // a line until 8 MiB is reached, so size alone can be the reason.
         std::string text = "[s]\ncoins=1\n";
         while (text.size() < (8 << 20)) text += "; " + std::string(1000, '.') + "\n";
         saves.write("a.dat", text);
       },
       fs::file_type::regular, "is too large"},
  };
  const TempFolder model;
  saveCoins(model, 1234);
  for (const auto& row : cases) {
    const TempFolder saves;
    saveCoins(saves, 1234);
    fs::remove(saves / "a.dat");
    row.plant(saves);
    // The child opens the folder, and its exit code carries the result. What it did to the disk
    // stays behind for the parent to check.
    EXPECT_EXIT(
        {
          boundTheRun();
          std::exit(coinsIn(saves) == 1234 ? 0 : 1);
        },
        testing::ExitedWithCode(0), fmt::format("a.dat {} and was set aside as a.dat.damaged", row.why))
        << row.name;
    EXPECT_EQ(fs::symlink_status(saves / "a.dat.damaged").type(), row.aside) << row.name;
    const bool regular = fs::symlink_status(saves / "a.dat").type() == fs::file_type::regular;
    EXPECT_TRUE(regular && saves.read("a.dat") == model.read("a.dat")) << row.name;
  }
}

TEST(StorageTest, AFileThatCannotBeReadIsReportedSoAndSetAsideWhole) {
  const TempFolder saves;
  saveCoins(saves, 1234);
  // The values differ so that 1234 can come from the copy alone and 7 shows later that the file
  // set aside is this one.
  saves.write("a.dat", "[s]\ncoins=7\n");
  fs::permissions(saves / "a.dat", fs::perms::none);
  // The other user must be able to rename a.dat and create a new one, which needs write permission
  // on the folder, not on the file.
  fs::permissions(saves.path(), fs::perms::all);
  // std::exit does not destroy local objects, so the flush is needed for 1235 to reach the disk.
  // The pattern runs from start to end of stderr, allowing exactly one message.
  EXPECT_EXIT(
      {
        asAnotherUser();
        Storage storage(saves.path());
        SaveFile& file = storage.file("a.dat");
        const bool served = file.damaged() && file.number("s", "coins", -1) == 1234;
        file.set("s", "coins", 1235);
        storage.flush();
        std::exit(served ? 0 : 1);
      },
      testing::ExitedWithCode(0),
      "^zorvi: [^\n]*a.dat cannot be read \\(Permission denied\\) and was set aside as a.dat.damaged\n$");
  // Setting aside kept the file's empty permissions, so its owner must be let in before it can be
  // read.
  fs::permissions(saves / "a.dat.damaged", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(saves.read("a.dat.damaged"), "[s]\ncoins=7\n");
  EXPECT_EQ(coinsIn(saves), 1235);
}

TEST(StorageTest, AnUpdateIsNotMixedWithWhatAnotherGameWroteWhileItRan) {
  const TempFolder saves;
  Storage(saves.path()).file("a.dat").set("s", "first", 1);
  Storage storage(saves.path()), other(saves.path());
  storage.file("a.dat").set("s", "first", 1);  // as it stands
  for (const char* key : {"first", "last"}) other.file("a.dat").set("s", key, 2);
  other.flush();
  storage.file("a.dat").set("s", "last", 1);
  storage.flush();
  const auto first = [&] { return Storage(saves.path()).file("a.dat").number("s", "first", -1); };
  // Both 1 or both 2 would do. Taking up the other's file between the two sets would leave first
  // at 2 and last at 1. The fallbacks differ, so two missing values cannot pass as equal.
  EXPECT_EQ(first(), Storage(saves.path()).file("a.dat").number("s", "last", -2));

  other.file("a.dat").set("s", "first", 3);
  other.flush();
  EXPECT_EQ(storage.file("a.dat").number("s", "first", -1), 3)
      << "after the frame, another game's write is seen";
}

TEST(StorageTest, TwoWritersKilledAtAnyMomentLeaveAnOldFileOrANew) {
  const TempFolder saves;
  // Gives all three values one round, so a file pieced together from two writes shows itself by
  // values that disagree. The long text widens the time in which a kill can strike.
  const auto write = [&](int round) {
    Storage storage(saves.path());
    for (const char* key : {"first", "last"}) storage.file("a.dat").set("s", key, round);
    storage.file("a.dat").set("s", "gap", std::string(20000, char('a' + round % 26)));
  };
  // The first kill may strike before any child has written, so a whole file has to be there
  // already.
  write(0);
  Random random(1);
  for (int kills = 0; kills < 60; ++kills) {
    std::array<pid_t, 2> writers{};
    for (pid_t& writer : writers) {
      writer = fork();
      ASSERT_GE(writer, 0);
      if (writer != 0) continue;
      // The loop has no end of its own, so a child does not run on into the test's checks.
      // Starting from its process id makes the two writers' rounds differ as a rule.
      for (int round = getpid() % 1000;; ++round) write(round);
    }
    // Waits up to 6 ms, then kills. SIGKILL cannot be caught, so no destructor tidies up. waitpid
    // returns once the child is gone, so no writer is left when the check begins.
    for (const pid_t writer : writers) {
      usleep(random.integer(0, 6000));
      kill(writer, SIGKILL);
      waitpid(writer, nullptr, 0);
    }

    Storage storage(saves.path());
    const SaveFile& file = storage.file("a.dat");
    const int round = int(file.number("s", "first", -1));
    ASSERT_EQ(file.number("s", "last", -2), round);
    ASSERT_EQ(file.text("s", "gap", ""), std::string(20000, char('a' + round % 26)));
    storage.flush();
    ASSERT_FALSE(fs::exists(saves / "a.dat.damaged"));
  }
}

}  // namespace
}  // namespace zorvi
