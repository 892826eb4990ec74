#pragma once

class QtProgressCyl;

namespace nur::qt {

// Screen readers see the progress bar as one: role ProgressBar, the caption as its name and
// value text, and a value interface (current, minimum, maximum).
void InstallProgressCylAccessibility();  // once per process; later calls do nothing
void AnnounceProgressCylValue(QtProgressCyl* bar);
void AnnounceProgressCylCaption(QtProgressCyl* bar);

}  // namespace nur::qt
