/*
 * Holds the typed values of a model and converts them to and from the wire's Value. PropertyTraits
 * decides for each type how it converts and when two values count as equal, and Property builds
 * its write and receive paths on that. A local Set stores, queues and raises the event, while
 * remote values go into server_ first and reach value_ only when they may be shown. The inFlight
 * count, which the outbox raises, decides whether a remote value is shown on arrival.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedModel.h"

namespace platform::room {

// How a property type travels and compares.
template <class T, class Enable = void>
struct PropertyTraits;

// For types that Value can hold directly. FromWire does not convert between types: if another type
// is held, it returns false and leaves out unchanged.
template <class T>
struct DirectTraits {
  static Value ToWire(const T& value) { return value; }
  static bool FromWire(const Value& value, T& out) {
    if (auto* held = std::get_if<T>(&value)) {
      out = *held;
      return true;
    }
    return false;
  }
  static bool Equal(const T& a, const T& b, float) { return a == b; }
};

template <>
struct PropertyTraits<bool> : DirectTraits<bool> {};
template <>
struct PropertyTraits<std::int32_t> : DirectTraits<std::int32_t> {};
template <>
struct PropertyTraits<std::uint32_t> : DirectTraits<std::uint32_t> {};

template <class T>
struct FloatTraits : DirectTraits<T> {
  static bool Equal(T a, T b, float epsilon) {
    // NaN never equals itself, so without this line setting NaN again would count as a change each
    // time.
    if (std::isnan(a) && std::isnan(b)) return true;
    // The difference must be below epsilon, and Set compares with the stored value, not the last
    // attempt. With epsilon 0.01 and 1.0 stored, 1.005 is dropped, but a following 1.012 is taken.
    return epsilon > 0 ? std::fabs(a - b) < epsilon : a == b;
  }
};
template <>
struct PropertyTraits<float> : FloatTraits<float> {};
template <>
struct PropertyTraits<double> : FloatTraits<double> {};

template <>
struct PropertyTraits<Vector3> : DirectTraits<Vector3> {
  static bool Equal(const Vector3& a, const Vector3& b, float epsilon) {
    // Compares squared lengths, which needs no square root. With epsilon 0.1, a move of 0.05 along
    // one axis gives 0.0025 < 0.01 and counts as equal.
    if (epsilon > 0) return (a - b).SqrMagnitude() < epsilon * epsilon;
    return a == b;
  }
};
// Compared exactly; epsilon has no effect on rotations.
template <>
struct PropertyTraits<Quaternion> : DirectTraits<Quaternion> {};

// Text that reads an absent value as empty.
template <>
struct PropertyTraits<std::string> {
  static Value ToWire(const std::string& value) { return value; }
  static bool FromWire(const Value& value, std::string& out) {
    if (std::holds_alternative<NullText>(value)) {
      out.clear();
      return true;
    }
    return DirectTraits<std::string>::FromWire(value, out);
  }
  static bool Equal(const std::string& a, const std::string& b, float) { return a == b; }
};

// Text where absent and empty differ.
template <>
struct PropertyTraits<std::optional<std::string>> {
  static Value ToWire(const std::optional<std::string>& value) {
    if (!value) return NullText{};
    return *value;
  }
  static bool FromWire(const Value& value, std::optional<std::string>& out) {
    if (std::holds_alternative<NullText>(value)) {
      out.reset();
      return true;
    }
    if (auto* text = std::get_if<std::string>(&value)) {
      out = *text;
      return true;
    }
    return false;
  }
  static bool Equal(const std::optional<std::string>& a, const std::optional<std::string>& b, float) { return a == b; }
};

// Enums travel as int32; values outside the declared members are carried as they are.
template <class T>
struct PropertyTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Value ToWire(T value) { return static_cast<std::int32_t>(value); }
  static bool FromWire(const Value& value, T& out) {
    if (auto* held = std::get_if<std::int32_t>(&value)) {
      out = static_cast<T>(*held);
      return true;
    }
    return false;
  }
  static bool Equal(T a, T b, float) { return a == b; }
};

// A typed property of model Self. Set stores, queues and raises DidChange at once; an equal
// value does nothing. Remote changes raise DidChange when they change the local value.
template <class Self, class T>
class Property final : public PropertyBase {
 public:
  using Traits = PropertyTraits<T>;

  Property(ReplicatedModel& model, std::uint32_t id, const char* name, PropertyOptions options = {})
      : PropertyBase(model, id, name, options) {}

  const T& Get() const { return value_; }
  operator const T&() const { return value_; }

  // Refused (no store, no event, a warning) when another client owns the model.
  void Set(const T& value) {
    // Tested before ownership, so writing the value already held gives no warning even when
    // another client owns the model.
    if (Traits::Equal(value_, value, Options().epsilon)) return;
    if (!MayWrite()) return;
    const Value wire = Traits::ToWire(value);
    // Comes before the store, so a value refused for its size leaves the property as it was and
    // raises nothing.
    CheckSize(wire);
    value_ = value;
    // Queued before the event, so a Set made by a listener is queued after this one.
    Queue(wire);
    Raise();
  }
  Property& operator=(const T& value) {
    Set(value);
    return *this;
  }

  Event<Self&, T> DidChange;

  Value Current() const override { return Traits::ToWire(value_); }

  void ReceiveRemote(const Value& value) override {
    if (!Decode(value, server_)) return;
    // With local writes in flight, the server's value may be older than the one shown here, so it
    // is only kept in server_.
    if (inFlight == 0) Show(server_);
  }
  // Takes the value without raising DidChange.
  void ReceiveInitial(const Value& value) override {
    if (!Decode(value, server_)) return;
    value_ = server_;
  }
  // Records the server's value without showing it; ShowServerValue brings it into view. A value of
  // the wrong type is reported and leaves server_ as it was.
  void SetServerValue(const Value& value) override { Decode(value, server_); }
  void ShowServerValue() override { Show(server_); }

 private:
  bool Decode(const Value& value, T& out) {
    if (Traits::FromWire(value, out)) return true;
    ReportTypeMismatch(value);
    return false;
  }
  void Show(const T& value) {
    const bool changed = !Traits::Equal(value_, value, Options().epsilon);
    // Assigned even when the values count as equal, so the property ends on the server's exact
    // value. With epsilon 0.01, going from 1.0 to 1.005 is stored but raises no event.
    value_ = value;
    if (changed) Raise();
  }
  void Raise() {
    if (!Options().event) return;
    try {
      // The cast is unchecked: Self must be the real type of the model given to the constructor.
      DidChange.Invoke(static_cast<Self&>(model_), value_);
    } catch (const std::exception& error) {
      // A listener's exception is reported and goes no further, so it cannot break off the Set or
      // receive call that raised the event.
      ReportListenerError(error.what());
    } catch (...) {
      ReportListenerError("unknown exception");
    }
  }

  T value_{};
  T server_{};
};

}  // namespace platform::room
