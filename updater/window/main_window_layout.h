#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress_control/colors.h"
#include "progress_control/progress_cyl.h"
#include "progress_control/text_font.h"

namespace nur {

// The main window's layout, written once and realised by each front end. Positions are left and
// top inside the parent's client area, sizes width x height, all in pixels at 96 pixels per inch.

enum class ComponentKind { Panel, Label, Image, ProgressCyl, StaticText };

constexpr int kWindowParent = -1;  // the parent index of a component placed on the window itself

struct ComponentLayout {
  std::string name;  // empty for a component the code never reaches
  ComponentKind kind;
  int parent;  // index of an earlier component, or kWindowParent
  int left, top, width, height;
  std::string caption{};                       // labels and static texts; "&" marks an accelerator
  std::optional<pcyl::TFont> font{};           // the window's font when empty
  pcyl::TBevelCut bevel_outer = pcyl::bvNone;  // panels: a 1-pixel outer bevel
  std::string picture{};                       // images: the picture's resource name
};

struct MainWindowLayout {
  std::string name;
  int client_width, client_height;
  pcyl::TColor color;
  pcyl::TFont font;
  std::vector<ComponentLayout> components;  // in creation order: later ones paint over earlier

  // The component of that name; throws std::out_of_range when there is none.
  const ComponentLayout& Component(const std::string& component_name) const;
  int IndexOf(const std::string& component_name) const;
};

const MainWindowLayout& MainWindow();

// Applies the stored values of ProgressCyl1 in their published order, as a stored layout is
// loaded: bounds changes are not handled while it runs.
void ApplyProgressCyl1Layout(pcyl::TProgressCyl& control);

}  // namespace nur
