#pragma once

namespace zeilade {

// Tells the desktop which program this is: the desktop entry's id (Wayland
// matches the window to its menu entry by it) and the program's icon, which
// every window and box of the program then shows. Call once QApplication
// exists.
void SetDesktopIdentity();

}  // namespace zeilade
