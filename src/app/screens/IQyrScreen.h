#pragma once

// What the screen registry knows of every screen and popup: show, hide, and whether it shows.
class IQyrScreen {
 public:
  virtual ~IQyrScreen() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
};
