/*
 * Checks what the backend's store file keeps across restarts, a killed process and damage. Most
 * tests open a ServerFixture on a file, let it go out of scope so that the store is closed, and
 * open the same file again. Refusals are observed as StoreError, whose message must name the file.
 * The temporary folder is declared before the servers that use it, so it is removed after they
 * have closed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTestSupport.h"
#include "platform/engine/Random.h"

namespace platform::backend {
namespace {

namespace fs = std::filesystem;
using testing::ServerFixture;

// Owns a unique folder and deletes it with everything inside, including journals left beside a
// store.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // mkdtemp replaces the trailing X characters in place, so the pattern has to be a writable
    // string rather than a literal.
    std::string pattern = (fs::temp_directory_path() / "vantrel-backend-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path); }
};

TEST(BackendPersistence, EverythingSurvivesARestart) {
  TempFolder folder;
  const std::string database = (folder.path / "backend.db").string();
  std::string id, code;
  {
    // This first server lives only inside the block; its end closes the store before the second
    // server opens it.
    ServerFixture f({}, database);
    auto a = f.Login("player-a");
    id = a.id;
    code = a.code;
    f.Ok("UpdateUserData", {{"Data", {{"playerLevelProgression", "{\"currentLevel\":3}"}}}}, a);
    f.Ok("UpdateUserTitleDisplayName", {{"DisplayName", "Ana#"}}, a);
    // The value differs from the 1.4.2 in the data files, so the checks below can tell the stored
    // value from a freshly loaded one.
    f.server->SetTitleData("currentVersions", "9.9.9");
  }
  ServerFixture f({}, database);
  auto again = f.Login("player-a");
  EXPECT_EQ(again.id, id);
  EXPECT_EQ(again.code, code);
  EXPECT_EQ(f.server->InspectPlayerData(id, "playerLevelProgression"), "{\"currentLevel\":3}");
  EXPECT_EQ(f.server->InspectAccount(id)->displayName, "Ana#");
  // Still 1, not 2: signing in to an existing account does not hand out the starting items again.
  EXPECT_EQ(f.server->InspectBalance(id, "Car_01"), 1);
  // Title data is loaded from the files only into an empty store, or by a reload.
  EXPECT_EQ(f.Ok("GetTitleData", {{"Keys", {"currentVersions"}}}, again)["Data"]["currentVersions"], "9.9.9");
  f.server->ReloadSeedData();
  EXPECT_EQ(f.Ok("GetTitleData", {{"Keys", {"currentVersions"}}}, again)["Data"]["currentVersions"], "1.4.2");
  f.server->WithStore([](BackendStore& store) { EXPECT_EQ(store.SchemaVersion(), BackendStore::SCHEMA_VERSION); });
}

TEST(BackendPersistence, ANewerSchemaIsRefused) {
  TempFolder folder;
  const std::string database = (folder.path / "backend.db").string();
  {
    BackendStore store(database);
    // user_version is an integer SQLite keeps in the database file. Setting it to 99 makes the
    // file look like one written with a later schema.
    store.Execute("PRAGMA user_version=99");
  }
  EXPECT_THROW(BackendStore store(database), StoreError);
}

// The StoreError message of a server started on the file, or "" when it starts.
std::string StartRefusal(const std::string& database) {
  // Only StoreError becomes a message; any other exception propagates and fails the test. The
  // server is destroyed before the function returns, so the file is closed again in either case.
  try {
    ServerFixture f({}, database);
    return "";
  } catch (const StoreError& error) {
    return error.what();
  }
}

TEST(BackendPersistence, AStoreDamagedAtAnyPageIsRefusedNamingItsFile) {
  TempFolder folder;
  const fs::path clean = folder.path / "clean.db";
  {
    ServerFixture f({}, clean.string());
    // Twenty values of 3000 characters make the store grow to the many pages the test needs; the
    // check on the page count below confirms it.
    for (int i = 0; i < 20; ++i) {
      auto player = f.Login("player-" + std::to_string(i));
      f.Ok("UpdateUserData", {{"Data", {{"playerLevelProgression", std::string(3000, 'x')}}}}, player);
    }
  }
  // Closing the last connection moved the journal into the file.
  ASSERT_FALSE(fs::exists(clean.string() + "-wal"));
  std::string header(100, '\0');
  std::ifstream(clean, std::ios::binary).read(header.data(), 100);
  // SQLite stores the page size as two bytes at offset 16, high byte first: 0x10 0x00 gives 16 <<
  // 8 | 0 = 4096. The casts to unsigned char keep bytes of 0x80 and above from turning negative.
  const std::size_t pageSize =
      static_cast<std::size_t>(static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]));
  const std::size_t pages = fs::file_size(clean) / pageSize;
  ASSERT_GE(pages, 20u);
  // A fixed seed makes the junk the same on each run, so a failing page number can be reproduced.
  Random random(11);
  const fs::path damaged = folder.path / "damaged.db";
  for (std::size_t page = 0; page < pages; ++page) {
    // Starting from the intact file each time means that exactly one page is damaged per round.
    fs::copy_file(clean, damaged, fs::copy_options::overwrite_existing);
    std::string junk(pageSize, '\0');
    for (char& byte : junk) byte = static_cast<char>(random.NextUInt());
    {
      // Opening for both reading and writing keeps the content; output alone would truncate the
      // file. The block closes the stream, and so flushes the junk, before a server opens the
      // file.
      std::fstream file(damaged, std::ios::binary | std::ios::in | std::ios::out);
      file.seekp(static_cast<std::streamoff>(page * pageSize));
      file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    std::string refusal = StartRefusal(damaged.string());
    EXPECT_NE(refusal.find("'" + damaged.string() + "'"), std::string::npos) << "page " << page << ": " << refusal;
  }
  // The counterpart: the untouched file still starts, so the refusals above come from the damage.
  EXPECT_EQ(StartRefusal(clean.string()), "");
}

TEST(BackendPersistence, AStoreWhoseContentWasLostIsRefusedNotStartedAfresh) {
  struct Case {
    const char* what;
    bool emptyFile;
    // Written beside the file, "" for none.
    const char* journal;
    // Part of the refusal; "" when a new store starts.
    const char* refusal;
  };
  const Case cases[] = {
      {"an empty file with its journal", true, "-wal", "is an empty file where a store was expected"},
      {"an empty file alone", true, "", "is an empty file where a store was expected"},
      {"no file but its journal", false, "-wal", "is missing but its journal"},
      {"no file but its rollback journal", false, "-journal", "is missing but its journal"},
      {"nothing at all", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string database = (folder.path / "backend.db").string();
    // Opening a temporary output stream is enough to create a file of zero length, closed again at
    // once.
    if (c.emptyFile) std::ofstream{database};
    // The suffix is appended to the whole file name, giving backend.db-wal or backend.db-journal.
    if (*c.journal) std::ofstream(database + c.journal) << "journal of a lost store";
    std::string refusal = StartRefusal(database);
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, "");
      continue;
    }
    EXPECT_NE(refusal.find("'" + database + "' " + c.refusal), std::string::npos) << refusal;
  }
}

TEST(BackendPersistence, AcknowledgedWritesSurviveSigkill) {
  TempFolder folder;
  const std::string database = (folder.path / "backend.db").string();
  // The child sends acknowledged versions through this pipe, so the parent knows what had been
  // confirmed when the child died.
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child writes as fast as it can and reports each acknowledged version until it is killed.
    close(acks[0]);
    // The child opens the store itself, after the fork, so no SQLite connection is carried across
    // it. It cannot leave the loop normally: it is killed, or ends through _exit, which skips
    // destructors and so leaves the parent's folder alone.
    ServerFixture f({}, database);
    auto a = f.Login("player-a");
    for (long version = 1;; ++version) {
      f.Ok("UpdateUserData", {{"Data", {{"counter", std::to_string(version)}}}}, a);
      if (write(acks[1], &version, sizeof version) != sizeof version) _exit(1);
    }
  }
  // The parent must give up its copy of the write end. Otherwise the draining loop after the kill
  // would never see the end of the pipe.
  close(acks[1]);
  long acknowledged = 0, version = 0;
  while (acknowledged < 40 && read(acks[0], &version, sizeof version) == sizeof version) acknowledged = version;
  // SIGKILL cannot be caught, so the child gets no chance to close its store or finish a write.
  // Versions still in the pipe are read afterwards, since they were acknowledged too.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(acks[0], &version, sizeof version) == sizeof version) acknowledged = version;
  close(acks[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(acknowledged, 40);

  ServerFixture f({}, database);
  auto a = f.Login("player-a");
  auto stored = f.server->InspectPlayerData(a.id, "counter");
  ASSERT_TRUE(stored);
  // The store may be ahead of the reports. If the child dies after committing version 58 but
  // before reporting it, 58 is stored and 57 acknowledged.
  EXPECT_GE(std::stol(*stored), acknowledged);
  // Each write stores its own number and raises the data version by one from 1, so the two agree
  // unless half a write was kept.
  EXPECT_EQ(f.Ok("GetUserData", Json::object(), a)["DataVersion"], std::stol(*stored));
}

}  // namespace
}  // namespace platform::backend
