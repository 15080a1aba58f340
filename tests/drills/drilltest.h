#pragma once
// What the drill window suites share: opening a drill from its chooser, a child's actions on it,
// sums forced through a scripted random source, and the window's state read back as short texts.
#include "drills/frmTraining.h"
#include "support/testsupport.h"

#include <QString>
#include <vector>

namespace drilltest {

// Registers the shell and the drill windows; call from initTestCase() after initSuite().
void registreer();

// The six drills, as rows of a _data function with the column "venster".
void allevensters();
inline const QStringList namen = {"frmtraining40",     "frmtrainingmin20", "frmtraining100",
                                  "frmtrainingmin100", "frmtraining1000",  "frmtrainingmin1000"};

// The chooser that opens a drill ("frmSplash1" ..), and whether by its "plus" button.
QString kiezerVan(const QString& venster);

// Shows the drill's chooser and presses its "plus" or "min" button; the drill must come up.
frmTraining* open(const QString& venster);

// A random source that never runs out: the same long sequence every time (for rounds in which the
// sums themselves do not matter).
void vasteBron();

// Range `index` chosen and its start button pressed, each by a click as the child does it.
void kies(frmTraining* f, int index);
void start(frmTraining* f, int index);
// Typing into the answer box, which must be enabled and have the focus.
void typ(frmTraining* f, const QString& tekst);
// The sum on the playfield answered right.
void goed(frmTraining* f);

// The draws of frmtraining100 "tot 20": E1 and E2 from 0..8, then the start place.
std::vector<float> tot20(int e1, int e2, float plaats);

// The state as text.
QString bereikknoppen(frmTraining* f);  // visible range buttons: "0r- 1o+ 9g+": index, colour, enabled
QString startknoppen(frmTraining* f);   // visible start buttons: "3", or "-"
QString potloden(frmTraining* f);       // visible pencils front to back: "rood geel blauw", or "-"

}  // namespace drilltest
