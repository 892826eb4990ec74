#include "platform/qt/qt_system_colors.h"

namespace nur::qt {

namespace {

struct RoleOfIndex {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Qt draws its own sunken and raised frames with Dark and Light, so the button shadow and
// highlight take those; the 3D pair inside them takes Shadow and Midlight.
constexpr RoleOfIndex kRoles[] = {
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::WindowText},        // window text
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlight text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::WindowText},     // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},      // info text
    {24, QPalette::Active, QPalette::ToolTipBase},      // info background
    {26, QPalette::Active, QPalette::Link},             // hot-tracked item
    {29, QPalette::Active, QPalette::Highlight},        // menu highlight
    {30, QPalette::Active, QPalette::Window},           // menu bar
};

}  // namespace

pcyl::SystemColorTable QtSystemColors(const QPalette& palette) {
  pcyl::SystemColorTable table = pcyl::SystemColorTable::Windows10();
  for (const RoleOfIndex& entry : kRoles) {
    const QColor color = palette.color(entry.group, entry.role);
    table.SetEntry(entry.index, {static_cast<std::uint8_t>(color.red()),
                                 static_cast<std::uint8_t>(color.green()),
                                 static_cast<std::uint8_t>(color.blue())});
  }
  return table;
}

}  // namespace nur::qt
