#pragma once

namespace zolp {
// What every run of the program and of the tests sets up once, after the QApplication exists:
// the font substitutions of the window designs.
void initApplication();
}  // namespace zolp
