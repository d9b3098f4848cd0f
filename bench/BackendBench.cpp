// Backend throughput with the database in a file: logins, player-data reads and writes and cloud
// functions, straight on the server (in process) and over HTTP on loopback; and a login's time over HTTP
// while slow clients hold connections open.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendServer.h"
#include "platform/net/HttpBackendConnection.h"

namespace {

using platform::Json;
using platform::backend::BackendServer;

double WallClock() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// A server over a fresh database file, with one signed-in player.
struct BenchServer {
  std::filesystem::path folder;
  std::unique_ptr<BackendServer> server;
  std::string ticket;
  std::string playerId;

  BenchServer() {
    // mkdtemp writes the chosen name over the six X characters, so it needs this writable copy.
    // Each BenchServer gets a folder of its own and meets no accounts of an earlier run.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    platform::backend::BackendServerOptions options;
    options.databasePath = (folder / "backend.db").string();
    options.clock = WallClock;
    options.titleDataFile = std::string(VANTREL_DATA_DIR) + "/title-data.json";
    options.catalogFile = std::string(VANTREL_DATA_DIR) + "/catalog.json";
    platform::backend::BackendConfig config;
    config.seed = 11;
    config.roomTicketKey = "room-ticket-key-of-the-benchmarks";
    // function_write grants 1 to the same player on every call, so the daily limit is set far
    // above what a run adds up to.
    config.softCurrency.maxGrantPerDay = 1'000'000'000;
    server = std::make_unique<BackendServer>(config, options);
    cloud::RegisterCloudFunctions(*server);
    Json login =
        server->Handle("LoginWithCustomID", R"({"CustomId":"bench-player","CreateAccount":true})", "").envelope;
    ticket = login["data"]["SessionTicket"];
    playerId = login["data"]["PlayFabId"];
  }
  ~BenchServer() {
    // Closes the database before its folder goes; the member would otherwise be destroyed only
    // after this body has run.
    server.reset();
    std::filesystem::remove_all(folder);
  }
  // Leaves FunctionParameter out when the parameter is null, the default, and otherwise nests it
  // as JSON, as in {"softCurrency":1}. The Entity is the player signed in by the constructor.
  std::string FunctionBody(const std::string& name, const Json& parameter = nullptr) const {
    Json body{{"Entity", {{"Id", playerId}, {"Type", "title_player_account"}}}, {"FunctionName", name}};
    if (!parameter.is_null()) body["FunctionParameter"] = parameter;
    return body.dump();
  }
};

// What one benchmark sends, by kind.
struct Workload {
  std::string call;
  // Builds the request body from the iteration number. It runs inside the timed loop, so its cost
  // is part of each figure.
  std::function<std::string(BenchServer&, std::int64_t)> body;
  bool signedIn = true;
};

Workload Kind(int kind) {
  switch (kind) {
    case 0:  // a new account each time
      return {"LoginWithCustomID",
              [](BenchServer&, std::int64_t i) {
                return Json{{"CustomId", "new-player-" + std::to_string(i)}, {"CreateAccount", true}}.dump();
              },
              false};
    case 1:  // an existing account signing in again
      return {
          "LoginWithCustomID",
          [](BenchServer&, std::int64_t) { return std::string(R"({"CustomId":"bench-player","CreateAccount":true})"); },
          false};
    case 2:
      return {
          "UpdateUserData", [](BenchServer&, std::int64_t i) {
            // The stored value is a text that itself holds JSON, hence the inner quotes. With i =
            // 7 it is {"currentLevel":7}, so each write differs from the one before.
            return Json{{"Data", {{"playerLevelProgression", "{\"currentLevel\":" + std::to_string(i) + "}"}}}}.dump();
          }};
    case 3:
      return {"GetUserData",
              [](BenchServer&, std::int64_t) { return std::string(R"({"Keys":["playerLevelProgression"]})"); }};
    case 4:
      return {"ExecuteFunction", [](BenchServer& s, std::int64_t) { return s.FunctionBody("GetPlayfabUserData"); }};
    default:
      return {"ExecuteFunction", [](BenchServer& s, std::int64_t) {
                return s.FunctionBody("AddSoftCurrency", Json{{"softCurrency", 1}});
              }};
  }
}

// Indexed by the same number as the cases of Kind, so a new case needs its name at the same
// position here and a wider DenseRange in the registrations below.
const char* KIND_NAMES[] = {"login_new", "login_again", "data_write", "data_read", "function_read", "function_write"};

void BackendInProcess(benchmark::State& state) {
  BenchServer bench;
  Workload work = Kind(static_cast<int>(state.range(0)));
  // Gives data_read a value to find. It runs before the loop and so outside the timing.
  bench.server->Handle("UpdateUserData", R"({"Data":{"playerLevelProgression":"{}"}})", bench.ticket);
  std::int64_t i = 0;
  for (auto _ : state) {
    auto reply = bench.server->Handle(work.call, work.body(bench, i++), work.signedIn ? bench.ticket : "");
    if (reply.status != 200) state.SkipWithError(reply.Text().c_str());
  }
  state.SetLabel(KIND_NAMES[state.range(0)]);
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BackendOverHttp(benchmark::State& state) {
  BenchServer bench;
  // Declared after bench and so destroyed first, while the server it refers to still exists.
  platform::backend::BackendHttpServer http(*bench.server);
  int port = http.Start("127.0.0.1", 0);
  platform::net::HttpBackendConnection client("http://127.0.0.1:" + std::to_string(port), 5);
  Workload work = Kind(static_cast<int>(state.range(0)));
  bench.server->Handle("UpdateUserData", R"({"Data":{"playerLevelProgression":"{}"}})", bench.ticket);
  const std::string ticket = work.signedIn ? bench.ticket : "";
  const std::string path = "/Client/" + work.call;
  std::int64_t i = 0;
  for (auto _ : state) {
    auto reply = client.Post(path, ticket, work.body(bench, i++));
    if (!reply || reply->status != 200) state.SkipWithError("call failed");
  }
  state.SetLabel(KIND_NAMES[state.range(0)]);
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A login answered while each of range(0) connections, from addresses of their own, holds an unfinished
// request line.
void BackendLoginBesideSlowClients(benchmark::State& state) {
  BenchServer bench;
  platform::backend::BackendHttpServer http(*bench.server);
  const int port = http.Start("127.0.0.1", 0);
  std::vector<int> slow;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    // Each connection binds to a different loopback address: i = 0 gives 0x7F000101 and i = 63
    // gives 0x7F000140. The server then sees separate clients instead of one client with 64
    // connections.
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7F000100u + 1 + i)}};
    sockaddr_in to{.sin_family = AF_INET,
                   .sin_port = htons(static_cast<std::uint16_t>(port)),
                   .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The eight bytes stop inside the path with no line end, so the server is left waiting for the
    // rest of the request. MSG_NOSIGNAL turns a write to a closed connection into an error return
    // instead of a signal that ends the process.
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 || send(fd, "POST /Cl", 8, MSG_NOSIGNAL) != 8)
      state.SkipWithError("cannot open a slow connection");
    slow.push_back(fd);
  }
  for (auto _ : state) {
    // A new connection each time, as a phone coming back finds the server.
    platform::net::HttpBackendConnection client("http://127.0.0.1:" + std::to_string(port), 5);
    auto reply = client.Post("/Client/LoginWithCustomID", "", R"({"CustomId":"bench-player","CreateAccount":true})");
    if (!reply || reply->status != 200) state.SkipWithError("login not answered");
  }
  for (int fd : slow) close(fd);
}

}  // namespace

BENCHMARK(BackendInProcess)->DenseRange(0, 5)->UseRealTime()->Unit(benchmark::kMicrosecond);
// Wall time matters here: this thread waits while the server side answers, and its own CPU time
// would leave that work out.
BENCHMARK(BackendOverHttp)->DenseRange(0, 5)->UseRealTime()->Unit(benchmark::kMicrosecond);
// The run with 0 slow connections is the baseline for the one with 64.
BENCHMARK(BackendLoginBesideSlowClients)->Arg(0)->Arg(64)->UseRealTime()->Unit(benchmark::kMillisecond);
