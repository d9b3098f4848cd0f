/*
 * Declares a button component driven by a single state. Owners subscribe to the three click events
 * and call Refresh after the players' data changes; nothing in the class listens to the registry
 * itself. The state picks which objects are visible, which text is written and what a click means.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/json/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The lobby's one main button: its look and meaning follow the two players' states.
class LobbyMainButton : public platform::Component {
 public:
  // The values are explicit and the order is not a priority; which state wins is decided by the
  // tests in ComputeState.
  enum class LobbyButtonStateEnum : std::int32_t {
    MateReady = 0,
    CanReady = 1,
    ReadyWaitForMate = 2,
    MateDisconnected = 3,
    WaitForMateIsBackToLobby = 4,
    NoMate = 5,
  };

  platform::Ref<platform::SceneObject> _mainButtonContainer;
  platform::Ref<platform::ui::Text> _buttonText;
  platform::Ref<platform::ui::Text> _topText;
  platform::Ref<platform::SceneObject> _lightning;
  platform::Ref<platform::SceneObject> _star;
  platform::Ref<platform::SceneObject> _waitingForMate;
  platform::Ref<platform::SceneObject> _mateDisconnected;
  // Style names used for the button's text: the base one for play and join, the other two for the
  // label and the code shown when there is no mate.
  std::string _baseTextStyle = "Qyr-Submit-Button";
  std::string _altTextStyle = "Qyr-Submit-Button-Alt";
  std::string _altHighlightedTextStyle = "Qyr-Submit-Button-Alt-Highlighted";

  // Raised on a click in ReadyWaitForMate, CanReady and MateReady respectively. A click in NoMate
  // raises none of them, because the code is shared directly.
  platform::Event<> OnUnReadyClickEvent;
  platform::Event<> OnReadyClickEvent;
  platform::Event<> OnJoinClickEvent;

  void Awake() override;
  void OnDestroy() override;

  // Recomputes the state from the players registry and redraws.
  void Refresh();
  // The state last stored by Refresh, which can differ from ComputeState until the next Refresh.
  LobbyButtonStateEnum DisplayMode() const { return _displayMode; }
  // The state the players' current values give; first match wins.
  static LobbyButtonStateEnum ComputeState();

 private:
  void OnMainButtonClick();
  void OnWaitingForMateButtonClick();
  void Redraw();

  platform::Ref<platform::ui::Button> _mainButton;
  platform::Ref<platform::ui::Button> _waitingForMateButton;
  LobbyButtonStateEnum _displayMode = LobbyButtonStateEnum::NoMate;
};

// Gives each state its printable name. A new state needs an entry here as well as its cases in
// ComputeState, Redraw and the click handlers.
template <>
struct platform::EnumNames<LobbyMainButton::LobbyButtonStateEnum> {
  using E = LobbyMainButton::LobbyButtonStateEnum;
  static constexpr EnumName<E> NAMES[] = {{E::MateReady, "MateReady"},
                                          {E::CanReady, "CanReady"},
                                          {E::ReadyWaitForMate, "ReadyWaitForMate"},
                                          {E::MateDisconnected, "MateDisconnected"},
                                          {E::WaitForMateIsBackToLobby, "WaitForMateIsBackToLobby"},
                                          {E::NoMate, "NoMate"}};
};
