#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTestSupport.h"

namespace platform::backend {
namespace {

namespace fs = std::filesystem;
using testing::ServerFixture;

struct TempFolder {
  fs::path path;
  TempFolder() {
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
    ServerFixture f({}, database);
    auto a = f.Login("player-a");
    id = a.id;
    code = a.code;
    f.Ok("UpdateUserData", {{"Data", {{"playerLevelProgression", "{\"currentLevel\":3}"}}}}, a);
    f.Ok("UpdateUserTitleDisplayName", {{"DisplayName", "Ana#"}}, a);
    f.server->SetTitleData("currentVersions", "9.9.9");
  }
  ServerFixture f({}, database);
  auto again = f.Login("player-a");
  EXPECT_EQ(again.id, id);
  EXPECT_EQ(again.code, code);
  EXPECT_EQ(f.server->InspectPlayerData(id, "playerLevelProgression"), "{\"currentLevel\":3}");
  EXPECT_EQ(f.server->InspectAccount(id)->displayName, "Ana#");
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
    store.Execute("PRAGMA user_version=99");
  }
  EXPECT_THROW(BackendStore store(database), StoreError);
}

TEST(BackendPersistence, AcknowledgedWritesSurviveSigkill) {
  TempFolder folder;
  const std::string database = (folder.path / "backend.db").string();
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child writes as fast as it can and reports each acknowledged version until it is killed.
    close(acks[0]);
    ServerFixture f({}, database);
    auto a = f.Login("player-a");
    for (long version = 1;; ++version) {
      f.Ok("UpdateUserData", {{"Data", {{"counter", std::to_string(version)}}}}, a);
      if (write(acks[1], &version, sizeof version) != sizeof version) _exit(1);
    }
  }
  close(acks[1]);
  long acknowledged = 0, version = 0;
  while (acknowledged < 40 && read(acks[0], &version, sizeof version) == sizeof version) acknowledged = version;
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
  EXPECT_GE(std::stol(*stored), acknowledged);
  EXPECT_EQ(f.Ok("GetUserData", Json::object(), a)["DataVersion"], std::stol(*stored));
}

}  // namespace
}  // namespace platform::backend
