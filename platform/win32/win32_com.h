#pragma once

// Owners for COM: the program's apartment and the interface pointers it is handed.
#include <objbase.h>
#include <windows.h>

namespace nur::win32 {

// A COM interface pointer, released at its end.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  Interface* operator->() const { return pointer_; }
  Interface* get() const { return pointer_; }
  Interface** Out() { return &pointer_; }  // for a function that hands out a new reference

 private:
  Interface* pointer_ = nullptr;
};

// COM on the calling thread for the owner's life (the system's imaging component needs it).
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_;
};

}  // namespace nur::win32
