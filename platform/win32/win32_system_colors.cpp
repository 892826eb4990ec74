/*
 * Fills the control's system colour table from GetSysColor, one entry per index, splitting each
 * COLORREF into red, green and blue.
 */
#include "platform/win32/win32_system_colors.h"

#include <windows.h>

namespace nur::win32 {

pcyl::SystemColorTable Win32SystemColors() {
  pcyl::SystemColorTable table;
  for (int index = 0; index < pcyl::SystemColorTable::kSize; ++index) {
    const COLORREF color = GetSysColor(index);
    table.SetEntry(index, {GetRValue(color), GetGValue(color), GetBValue(color)});
  }
  return table;
}

}  // namespace nur::win32
