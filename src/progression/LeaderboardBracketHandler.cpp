/*
 * Builds and clears the rows of one bracket section and passes its banner, badge and title on to
 * the widgets. AddBracketEntry puts a new row under the entry parent and returns its component for
 * the caller to fill, and ClearBracketEntries empties that same parent. A widget that is not set
 * is skipped.
 */
#include "progression/LeaderboardBracketHandler.h"

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

platform::Ref<LeaderboardEntryHandler> LeaderboardBracketHandler::AddBracketEntry() {
  if (!_leaderboardEntryParent) {
    platform::LogError("LeaderboardBracketHandler::AddBracketEntry : " + Name() + " has no entry parent");
    return {};
  }
  platform::InstantiateOptions options;
  options.parent = _leaderboardEntryParent;
  auto row = GetSceneObject().GetEngine().Instantiate(_leaderboardEntryPrefab, options);
  auto entry = row ? row->GetComponent<LeaderboardEntryHandler>() : platform::Ref<LeaderboardEntryHandler>();
  if (!entry) {
    platform::LogError("LeaderboardBracketHandler::AddBracketEntry : template \"" + _leaderboardEntryPrefab +
                       "\" gives no row");
    // The object already hangs under the parent, so without this it would stay there as an entry
    // nobody fills.
    if (row) GetSceneObject().GetEngine().Destroy(row);
  }
  return entry;
}

void LeaderboardBracketHandler::ClearBracketEntries() {
  if (!_leaderboardEntryParent) return;
  // Copied: deactivation runs callbacks that may touch the hierarchy.
  std::vector<std::shared_ptr<platform::SceneObject>> rows = _leaderboardEntryParent->Children();
  auto& engine = GetSceneObject().GetEngine();
  for (const auto& row : rows) {
    platform::Ref<platform::SceneObject> ref(row);
    // Destroying waits for the end of the frame, so rows added right after a clear would otherwise
    // share the layout with the old ones.
    ref->SetActive(false);
    engine.Destroy(ref);
  }
}

void LeaderboardBracketHandler::SetBannerSprite(platform::render::SpritePtr sprite) {
  if (_bannerImage) _bannerImage->SetSprite(std::move(sprite));
}

void LeaderboardBracketHandler::SetBadgeSprite(platform::render::SpritePtr sprite) {
  if (_badgeImage) _badgeImage->SetSprite(std::move(sprite));
}

void LeaderboardBracketHandler::SetBracketText(const std::string& text) {
  if (_bracketText) _bracketText->SetText(text);
}
