/*
 * Wires whichever of the three buttons are assigned: OK only raises the event, while close and
 * cancel deactivate the popup's object.
 */
#include "run/LeavePopupManager.h"

void LeavePopupManager::Awake() {
  if (_leaveOkButton) _leaveOkButton->onClick.AddListener(this, &LeavePopupManager::OnQuitPress);
  if (_leaveCloseButton) _leaveCloseButton->onClick.AddListener(this, &LeavePopupManager::Close);
  if (_leaveCancelButton) _leaveCancelButton->onClick.AddListener(this, &LeavePopupManager::Close);
}

void LeavePopupManager::OnQuitPress() {
  OnLeaveGameClickEvent.Invoke();
}

void LeavePopupManager::Close() {
  GetSceneObject().SetActive(false);
}
