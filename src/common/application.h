#pragma once

namespace zolp {
// Before the QApplication exists: the platform the program runs on, where the desktop leaves the
// choice open. In a Wayland session that also offers X11 the program runs on X11, unless the user
// chose a platform (QT_QPA_PLATFORM). Where only Wayland is offered it runs there.
void choosePlatform();
// What every run of the program and of the tests sets up once, after the QApplication exists:
// the font substitutions of the window designs.
void initApplication();
}  // namespace zolp
