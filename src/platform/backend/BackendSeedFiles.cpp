/*
 * Reads the title data and catalog seed files as JSON and writes them to the store. Load decides
 * for each file whether it is due; ReadObject then yields a JSON object or throws before anything
 * from that file is written. Both kinds share one transaction, so a fault in the catalog also
 * undoes the title data written just before it.
 */
#include "platform/backend/BackendSeedFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::backend {
namespace {

Json ReadObject(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("BackendServer : cannot read '" + path + "'");
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, the parser returns a discarded value on bad syntax, so bad syntax and a
  // non-object root end in the same error naming the path.
  Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object())
    throw std::runtime_error("BackendServer : '" + path + "' is not a JSON object");
  return json;
}

void LoadCatalog(BackendStore& store, const Json& catalog) {
  // contains must come first: catalog is const, and operator[] on a const object must not be given
  // a missing key.
  if (!catalog.contains("items") || !catalog["items"].is_array())
    throw std::runtime_error("BackendServer : the catalog file needs an \"items\" list");
  std::int64_t seq = 0;
  for (const auto& entry : catalog["items"]) {
    ++seq;
    std::string friendlyId = entry.value("friendlyId", "");
    if (friendlyId.empty()) throw std::runtime_error("BackendServer : a catalog item lacks its friendlyId");
    // The stored prices are a list of options, each a list of amounts: [{"A": 5, "B": 2}] becomes
    // one inner list with two ItemId/Amount objects, 5 and 2.
    Json prices = Json::array();
    for (const auto& option : entry.value("prices", Json::array())) {
      Json amounts = Json::array();
      for (const auto& [currency, amount] : option.items()) {
        if (!amount.is_number_integer() || amount.get<std::int64_t>() < 0)
          throw std::runtime_error("BackendServer : price of '" + friendlyId + "' must be a whole amount");
        amounts.push_back(Json{{"ItemId", BackendData::ItemIdFor(currency)}, {"Amount", amount}});
      }
      prices.push_back(amounts);
    }
    BackendStore::Query upsert(
        store,
        "INSERT INTO catalog (seq, id, friendly_id, type, durable, prices) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT(id) DO UPDATE SET seq = ?1, type = ?4, durable = ?5, prices = ?6");
    upsert.Args(seq, BackendData::ItemIdFor(friendlyId), friendlyId, entry.value("type", "catalogItem"),
                entry.value("durable", false), prices.dump());
    upsert.Run();
  }
}

}  // namespace

void BackendSeedFiles::Load(BackendData& data, const std::string& titleDataFile, const std::string& catalogFile,
                            bool replace) {
  BackendStore::Transaction transaction(data.Store());
  if (!titleDataFile.empty() && (replace || data.AllTitleData().empty())) {
    Json titleData = ReadObject(titleDataFile);
    data.ClearTitleData();
    for (const auto& [key, value] : titleData.items())
      data.SetTitleData(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  if (!catalogFile.empty() && (replace || data.CatalogPage(0, 1).empty()))
    LoadCatalog(data.Store(), ReadObject(catalogFile));
  transaction.Commit();
}

}  // namespace platform::backend
