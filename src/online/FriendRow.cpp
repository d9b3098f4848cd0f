/*
 * Turns one friend record into one row of the list. Init stores the record and the press callback,
 * then derives everything visible from them and from the current pairing in UserDataManager. A
 * press goes back through the stored callback with the stored record, so the row itself decides
 * nothing about joining or quitting.
 */
#include "online/FriendRow.h"

#include <utility>

#include "app/common/Utils.h"
#include "online/FriendsExtensions.h"
#include "online/UserDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

void FriendRow::Awake() {
  if (_rowButton) _rowButton->onClick.AddListener(this, &FriendRow::OnButtonClicked);
}

void FriendRow::OnDestroy() {
  if (_rowButton) _rowButton->onClick.RemoveListener(this, &FriendRow::OnButtonClicked);
}

void FriendRow::Init(FriendInfo friendInfo, ButtonAction onButtonPress, bool wasPaired) {
  _friendInfo = std::move(friendInfo);
  onButtonPress_ = std::move(onButtonPress);
  const auto& pairing = UserDataManager::userData->pairedWith;
  // Without a pairing this is false, and the row offers JOIN in the not-paired look.
  const bool isMate = pairing && pairing->mateShortId == FriendsExtensions::GetShortId(_friendInfo);

  // Names are typed by other players: never read as markup.
  const std::string name = platform::ui::RichText::Escape(FriendsExtensions::GetShownName(_friendInfo));
  if (_friendName) {
    // The bold tags go around the escaped name, since escaping afterwards would turn them into
    // plain text.
    _friendName->SetText(isMate ? "<b>" + name + "</b>" : name);
    _friendName->color = isMate ? _pairedMateTextColor : _notPairedMateTextColor;
  }
  if (_rowButton) {
    if (auto image = _rowButton->GetSceneObject().GetComponent<platform::ui::Image>())
      image->SetSprite(isMate ? _pairedButtonSprite : _notPairedButtonSprite);
  }
  if (_rowButtonText) {
    _rowButtonText->SetText(isMate ? Utils::GetTranslationText("friend_row_quit", true, "QUIT")
                                   : Utils::GetTranslationText("friend_row_join", true, "JOIN"));
  }
  if (_newFriend) _newFriend->SetActive(!wasPaired);
  if (_highScoreContainer) _highScoreContainer->SetActive(wasPaired);
  // A dash stands until SetHighScore replaces it, so SetHighScore must come after Init.
  if (wasPaired && _highScoreText) _highScoreText->SetText("-");
}

void FriendRow::SetHighScore(int highScore) {
  if (_highScoreText) _highScoreText->SetText(std::to_string(highScore));
}

void FriendRow::OnButtonClicked() {
  if (onButtonPress_) onButtonPress_(_friendInfo);
}
