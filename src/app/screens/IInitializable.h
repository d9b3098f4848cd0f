#pragma once

// Something that takes its one parameter record before it is used.
template <class T>
class IInitializable {
 public:
  virtual ~IInitializable() = default;

  virtual void Init(T parameters) = 0;
};
