#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "platform/room/RoomClient.h"

// The room client of a device run by the tool, ticked first in every frame with the unscaled time.
class ToolRoomClient : public platform::room::RoomClient {
 public:
  int ExecutionOrder() const override { return -1000; }
  void Update() override;
};

struct SessionScriptOptions {
  // The account's credential; kept by the caller, never printed.
  std::string customId;
  // A mate's six-character code to pair with first; empty joins the player's own room.
  std::string pairWith;
  // Where the script says what happens, one line at a time.
  std::function<void(const std::string&)> say;
};

// What a device host does before the game's own sign-in and lobby exist: signs a guest in through the
// device's backend client, pairs with a mate's code when asked, and joins the duo's room through the
// device's room client. Runs on the current device; the host steps its frames.
class SessionScript {
 public:
  // Starts on the current device, on its running scene.
  static std::shared_ptr<SessionScript> Start(SessionScriptOptions options);

  const std::string& ShortCode() const { return shortCode_; }
  const std::string& RoomName() const { return roomName_; }
  bool Joined() const;
  // The script stopped on an error (already said).
  bool Failed() const { return failed_; }
  platform::Ref<ToolRoomClient> Client() const { return client_; }

 private:
  platform::FireAndForget Run(std::shared_ptr<SessionScript> self);
  void Fail(const std::string& what);

  SessionScriptOptions options_;
  platform::Ref<ToolRoomClient> client_;
  std::string shortCode_;
  std::string roomName_;
  bool failed_ = false;
};
