#pragma once
// Every window of the program, made known by name, so the main menu and the choosers can open the
// windows of the other parts of the program without linking to them.
#include <QStringList>

namespace zolp {

void registerAllForms();

// The windows the menus name that this build does not have yet: their buttons do nothing.
QStringList windowsNotBuiltYet();

}  // namespace zolp
