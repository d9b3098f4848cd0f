/*
 * Copies the value of the entry's colour variable into the text once; this component does not
 * follow later changes of the variable or the player's colour.
 */
#include "app/ui/TextColorPicker.h"

#include <algorithm>

#include "app/ui/PlayerLook.h"
#include "platform/ui/Text.h"

void TextColorPicker::Start() {
  const PlayerColor color = PlayerLook::Of(false).color;
  auto entry =
      std::find_if(list.begin(), list.end(), [color](const TextColorData& data) { return data.playerColor == color; });
  auto text = GetComponent<platform::ui::Text>();
  if (entry == list.end() || !entry->textColor || !text) return;
  text->color = entry->textColor->Value();
}
