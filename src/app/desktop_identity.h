#pragma once

namespace zeilade {

// Tells the desktop which program this is: the desktop entry's id (Wayland
// matches the window to its menu entry by it). Call once QApplication
// exists, before the first window is made.
void SetDesktopIdentity();

// The program's icon, which every window and box of the program then
// shows; a window already shown takes it at once. Reading its pictures is
// left until the window has been seen.
void SetProgramIcon();

}  // namespace zeilade
