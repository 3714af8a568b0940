/*
 * Saves values through a real disk folder, a disk in memory, forked writer processes and a disk
 * with almost no room, then looks at the files that are left. A value goes from a store's set
 * through a commit into a JSON file named after the store, and a later open reads it back. Tests
 * of the real disk therefore often look through a second disk and folder, which can know only what
 * reached the files. Whatever is logged gathers in the fixture's string stream, where its text and
 * number of lines are checked.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "platform/file_disk.h"
#include "platform/runtime.h"
#include "tests/platform/scratch.h"
#include "tools/playtest/headless_device.h"

namespace platform {
namespace {

using testing::HasSubstr;

// One run of the game, as far as saving goes.
struct Saves {
  Saves(const Scratch& scratch, Log& log) : disk(scratch.path(), log), folder(disk, log) {}

  // Declared ahead of the folder because the folder is constructed on it, and so also destroyed
  // after it.
  FileDisk disk;
  SaveFolder folder;
};

class Saving : public testing::Test {
 protected:
  auto warningLines() const { return std::ranges::count(warnings.str(), '\n'); }

  Scratch scratch;
  std::ostringstream warnings;
  // Both of the log's streams are the same string, so a check for silence covers either one.
  Log log{warnings, warnings};
};

TEST_F(Saving, ValuesOutliveTheRunAsFlatJson) {
  const SaveStore::List slot{true, 2.0, "key"};
  {
    // The block ends this run before the next begins, so the values read further down can come
    // only from the files.
    Saves saves(scratch, log);
    SaveStore& store = saves.folder.open("level01/escape");
    store.set("coins", 975.0);
    // JSON has no form for NaN. It is written as null, and reading it as a number gives no value.
    store.set("day", std::nan(""));
    store.set("inv2", slot);
    // The byte 0xff is not valid UTF-8. The test asks only that such a text raises no error or
    // warning, and that this store shows none of the other store's coins.
    saves.folder.open("level04/escape").set("label", "not text: \xff");
    saves.folder.commit();
  }
  EXPECT_EQ(scratch.read("level01/escape.json"), "{\"coins\":975,\"day\":null,\"inv2\":[true,2,\"key\"]}\n");
  Saves saves(scratch, log);
  const SaveStore& store = saves.folder.open("level01/escape");
  EXPECT_EQ(store.get<double>("coins"), 975);
  EXPECT_EQ(store.get<SaveStore::List>("inv2"), slot);
  EXPECT_EQ(store.get<double>("day"), std::nullopt);
  // A value of another type counts as absent; 975 is not converted to true.
  EXPECT_EQ(store.get<bool>("coins"), std::nullopt);
  EXPECT_EQ(saves.folder.open("level04/escape").get<double>("coins"), std::nullopt);
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(Saving, WhatAHandlerWritesIsCommittedWholeAsSoonAsItReturns) {
  ArtLibrary art(scratch.path());
  const Settings settings(scratch.write("settings.json", "{}"));
  playtest::HeadlessDevice device;
  MemoryDisk disk;
  Runtime runtime(art, settings, device.on(1), disk, log);
  Clip& root = runtime.stage.root();
  SaveStore& store = runtime.saves.open("room1");
  double count = 0;
  const auto buy = [&] {
    store.set("paid", ++count);
    store.set("open", count);
    // The files are cleared after each event, so one found here would have been written between or
    // before the two values' commit, with only part of the purchase in it.
    EXPECT_TRUE(disk.files.empty());
  };
  root.on(Pointer::Down, "buy", buy);
  root.on(Pointer::Tap, "buy", buy);
  runtime.stage.clock().after(root.life(), 5, buy);
  runtime.application.on(Application::Event::BackKey, root.life(), buy);

  // The order matters: a tap needs the press before it, and the clock moves by just the 5 that the
  // delay was set to.
  const Callback events[] = {[&] { runtime.pointerDown({}); }, [&] { runtime.pointerUp({}); },
                             [&] { runtime.advance(5); },
                             [&] { runtime.report(Application::Event::BackKey); }};
  for (const Callback& event : events) {
    event();
    // An event that committed nothing fails here, since looking up a missing file yields an empty
    // text. The members come in order of name: "paid" was set first but stands last.
    EXPECT_EQ(disk.files["room1.json"],
              "{\"open\":" + svgNumber(count) + ",\"paid\":" + svgNumber(count) + "}\n");
    disk.files.clear();
  }
  store.set("paid", count);
  runtime.advance(5);
  EXPECT_TRUE(disk.files.empty()) << "nothing has changed";
}

// Runs in a forked child until it is killed. One commit gives "a" and "z" the same count, and they
// stand at opposite ends of the file, so a mixture of two commits shows as a difference. The
// padding runs from 20,000 to 20,998 characters, so successive files differ in length and a
// leftover tail would show too.
[[noreturn]] void saveForever(const Scratch& scratch, Log& log) {
  Saves saves(scratch, log);
  SaveStore& store = saves.folder.open("room1");
  for (double count = 1;; ++count) {
    store.set("a", count);
    store.set("padding", std::string(20'000 + static_cast<int>(count) % 999, 'x'));
    store.set("z", count);
    saves.folder.commit();
  }
}

TEST_F(Saving, AKillAtAnyMomentLeavesAWholeFileEvenWithTwoGamesRunning) {
  for (int round = 0; round < 20; ++round) {
    const std::string before = scratch.read("room1.json");
    // Even rounds have one writer, odd rounds have two that replace the same file.
    std::vector<pid_t> writers(1 + round % 2);
    for (pid_t& writer : writers) {
      writer = ::fork();
      ASSERT_GE(writer, 0);
      // The child never returns from this call, so it cannot go on to run the parent's checks or
      // clean up the shared folder.
      if (writer == 0) saveForever(scratch, log);
    }
    // Makes sure that a writer has committed before the kill. In round 0 there is no file yet and
    // the text before is empty. The looks that follow grow from none to 950, which moves the kill
    // to a different moment each round.
    EXPECT_TRUE(eventually([&] { return scratch.read("room1.json") != before; }));
    // What a reader finds at any moment is what a kill at that moment would leave.
    for (int look = 0; look < 50 * round; ++look) EXPECT_TRUE(scratch.read("room1.json").ends_with("}\n"));
    // Waiting for each killed child makes sure that it is gone before the file is opened below;
    // otherwise it might still be replacing it.
    for (const pid_t writer : writers) {
      ::kill(writer, SIGKILL);
      ::waitpid(writer, nullptr, 0);
    }
    Saves saves(scratch, log);
    const SaveStore& store = saves.folder.open("room1");
    ASSERT_TRUE(store.get<double>("a")) << warnings.str();
    ASSERT_EQ(store.get<double>("a"), store.get<double>("z"));
  }
}

TEST_F(Saving, EachBrokenFileIsKeptUnderANameOfItsOwn) {
  // A text cut short, an empty file, valid JSON that is not an object, and nesting deep enough to
  // exhaust the stack of a parser that recurses without a limit. The order is fixed, because each
  // number follows from the broken files already kept in the folder.
  const std::pair<std::string, std::string> cases[] = {{"{\"coins\": 9", "room1.json.broken"},
                                                       {"", "room1.json.broken2"},
                                                       {"[1, 2]", "room1.json.broken3"},
                                                       {std::string(99'999, '['), "room1.json.broken4"}};
  for (const auto& [text, keptAs] : cases) {
    warnings.str("");
    const std::filesystem::path file = scratch.write("room1.json", text);
    EXPECT_TRUE(Saves(scratch, log).folder.open("room1").empty());
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(scratch.read(keptAs), text);
    EXPECT_THAT(warnings.str(), HasSubstr(keptAs));
    EXPECT_EQ(warningLines(), 1);
  }
}

// Nothing outside the game's own files is read, nor anything that would make it wait or fill its memory.
TEST_F(Saving, AStoreThatIsNoRegularFileOfItsOwnIsSetAsideUnread) {
  namespace fs = std::filesystem;
  const Scratch elsewhere;
  const fs::path store = scratch.path() / "room1.json";
  // The link leads to a file that would parse, so only the kind of the entry can rule it out.
  // Opening a pipe to read would block for want of a writer. The last file is 9 MiB, one above the
  // limit.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::create_symlink(elsewhere.write("mine.json", R"({"coins": 5})"), store); },
       "(a symbolic link)"},
      {[&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }, "(not a regular file)"},
      {[&] { scratch.write("room1.json", std::string(9 << 20, ' ')); }, "(larger than 8 MiB)"}};
  for (const auto& [make, why] : cases) {
    SCOPED_TRACE(why);
    warnings.str("");
    make();
    // Taken without following links, so the later comparison shows that the link itself was moved,
    // not the file it leads to.
    const fs::file_type type = fs::symlink_status(store).type();
    EXPECT_TRUE(Saves(scratch, log).folder.open("room1").empty());
    EXPECT_THAT(warnings.str(), HasSubstr("room1.json cannot be read " + why));
    EXPECT_EQ(fs::symlink_status(scratch.path() / "room1.json.broken").type(), type);
    EXPECT_FALSE(fs::exists(fs::symlink_status(store)));
    // Frees the name, or the next case would be kept under a numbered one. Removing a link leaves
    // its target alone.
    fs::remove(scratch.path() / "room1.json.broken");
  }
  EXPECT_EQ(elsewhere.read("mine.json"), R"({"coins": 5})");
}

TEST_F(Saving, AFailedWriteKeepsTheOldFileLeavesNoDraftIsReportedOnceAndIsTriedAgainUnasked) {
  scratch.write("room1.json", "old");
  {
    FileDisk disk(scratch.path(), log);
    {
      // Files may now hold 4 bytes: each "try" text is too long, while "ok" fits. The limit ends
      // with this inner block, while the disk lives on and can still try again.
      const FullDisk full;
      for (const std::string text : {"first try", "second try", "third try"}) {
        disk.replace("room1.json", text);
        disk.awaitReplaced();
        EXPECT_EQ(scratch.read("room1.json"), "old");
        EXPECT_FALSE(exists(scratch.path() / "room1.json.new")) << "a part written holds its space";
      }
      // Once another file has landed, the round with the last failure is over.
      disk.replace("tiny", "ok");
      disk.awaitReplaced();
      EXPECT_EQ(scratch.read("tiny"), "ok");
    }
    // Nobody calls replace again after the limit is lifted, so the disk itself must have kept the
    // text, and the latest of the three.
    EXPECT_TRUE(eventually([&] { return scratch.read("room1.json") == "third try"; }));
  }
  EXPECT_THAT(warnings.str(), HasSubstr("room1.json"));
  EXPECT_EQ(warningLines(), 1);
}

}  // namespace
}  // namespace platform
