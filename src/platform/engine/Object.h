#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// Thrown when code reaches through an empty reference.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything the engine destroys (scene objects, components). Destruction is a
// state: the memory lives while a Ref holds it, but the object reads as absent.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return destroyed_; }

 protected:
  void MarkDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

// Counted handle to an engine object. Reads as false once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> ptr) : ptr_(std::move(ptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.Shared()) {}

  // The handle of an object already owned by the engine.
  static Ref FromThis(T* self) {
    if (self == nullptr) return {};
    return Ref(std::static_pointer_cast<T>(
        std::const_pointer_cast<Object>(static_cast<const Object*>(self)->shared_from_this())));
  }

  explicit operator bool() const { return ptr_ != nullptr && !ptr_->IsDestroyed(); }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }

  // The raw pointer, destroyed or not; never kept.
  T* Get() const { return ptr_.get(); }
  const std::shared_ptr<T>& Shared() const { return ptr_; }
  void Reset() { ptr_.reset(); }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(ptr_));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(ptr_.get()) == static_cast<const void*>(other.Get());
  }

 private:
  T& Deref() const {
    if (ptr_ == nullptr) throw NullReferenceError("null reference");
    return *ptr_;
  }

  std::shared_ptr<T> ptr_;
};

}  // namespace platform
