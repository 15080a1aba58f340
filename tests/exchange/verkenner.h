#pragma once
// Plays every order of clicks and drags a child can make on a sum, from the start up to the open
// answer box, and finds the boards from which the sum can no longer be finished. The board is
// saved and restored between tries (what every control shows, its captions and flags), so each
// board is tried once, reached by the shortest way there.
#include "wisseltest.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace wisseltest {

struct Verkenning {
    int borden = 0;            // boards reached
    QStringList doodlopend;    // the shortest way (actions for speel()) to each board with no way on
    QStringList zelfcontrole;  // ... to each board the window's self-check finds fault with, and what
};

// From the board as it stands (just after a start), trying at most `diepte` actions in a row.
Verkenning verken(frmWissel* f, int diepte);

// The same, going on past the answer check (checking whatever the box holds) through what the
// finished board still lets the child do, and pressing start wherever it shows: `naStart` looks at
// each new start, with the way that led to it. Gives what the window's self-check found on the way.
QStringList verkenTotVolgendeStart(frmWissel* f, int diepte,
                                   const std::function<void(frmWissel*, const QString& weg)>& naStart);

// The actions tried on a board, written for speel(): a click at the step button in front, at the
// first hundred square and the first and last ten bar, at each exchange block (a press and release
// on it), and drags of each exchange block and of the top second-number ten bar to the columns, the
// first hundred square and ten bar, and an empty place.
QStringList acties(frmWissel* f);

}  // namespace wisseltest
