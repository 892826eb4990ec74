/*
 * Enters a single-threaded COM apartment, and leaves it only when entering succeeded.
 */
#include "platform/win32/win32_com.h"

namespace nur::win32 {

ComApartment::ComApartment()
    : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  if (initialised_) CoUninitialize();
}

}  // namespace nur::win32
