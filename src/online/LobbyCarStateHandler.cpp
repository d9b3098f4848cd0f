/*
 * Turns a garage state into a layout: the box shown or not, the items blank or coloured, and local
 * positions for the whole and for the car. Hidden and Discovered share the boxed layout and differ
 * only in the blank look; Owned has no box and leaves the whole at a default Vector3.
 */
#include "online/LobbyCarStateHandler.h"

#include <stdexcept>

#include "online/BlankOrColoredGarageItems.h"
#include "online/LobbyCarPortraitsHandler.h"
#include "platform/engine/Logger.h"

void LobbyCarStateHandler::Refresh(GarageCarState state, bool showProtraits) {
  if (!_lobbyCarPortraitsHandler) {
    // A missing portraits handler is only logged; the rest of the layout is still applied.
    platform::LogError("LobbyCarStateHandler::Awake : there was no LobbyCarPortraitsHandler on lobby car prefab");
  } else {
    _lobbyCarPortraitsHandler->SetPortraitActive(showProtraits);
  }
  bool boxShown = false;
  bool greyed = false;
  platform::Vector3 whole;
  platform::Vector3 car;
  switch (state) {
    case GarageCarState::Hidden:
      boxShown = true;
      greyed = true;
      whole = _boxPosition;
      car = _boxedCarPosition;
      break;
    case GarageCarState::Discovered:
      boxShown = true;
      whole = _boxPosition;
      car = _boxedCarPosition;
      break;
    case GarageCarState::Owned: car = _ownedCarPosition; break;
    // Thrown before the box, the blank look and the positions are touched; by then only the
    // portraits' visibility has been set.
    default: throw std::out_of_range("state");
  }
  if (_boxTransform) _boxTransform->SetActive(boxShown);
  if (_blankOrColoredGarageItems) _blankOrColoredGarageItems->SetBlank(greyed);
  UpdateTransform(_wholeTransform, whole);
  UpdateTransform(_carTransform, car);
}

void LobbyCarStateHandler::UpdateTransform(const platform::Ref<platform::SceneObject>& targetTransform,
                                           platform::Vector3 position) {
  if (targetTransform) targetTransform->GetTransform().SetLocalPosition(position);
}
