#pragma once
// What the number-line suites share: opening a window from the main menu, scripting its draw, and
// reading the board back as short texts that can be put next to the worked examples.
#include "numberline/frmDraad.h"
#include "support/testsupport.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace draadtest {

// Registers the shell and number-line windows; call from initTestCase() after initSuite().
void registreer();

// The six windows, as _data rows with a column "venster".
void vensters();
bool binnen20(const QString& venster);
bool optellen(const QString& venster);

// Shows the main menu and clicks the button that opens `naam`; the window must come up.
frmDraad* openVanMenu(const QString& naam);

// The values the draw of `venster` asks for: hundreds and tens digits where the window draws them,
// then the ones digit of the first number (within 20: getal1) and getal2.
std::vector<float> trek(const QString& venster, int honderdtal, int tiental, int eenheid, int getal2);

// Plays a child's clicks, separated by ';': start | naar10 | verder | stop | open.
void speel(frmDraad* f, const QString& acties);

// The board as text.
QString som(frmDraad* f);        // visible sum-line labels left to right, "_" for an empty one
QString splitsing(frmDraad* f);  // "/ [3] [_] \": the lines when shown, the boxes when visible
QString stippen(frmDraad* f);    // visible placeholder dots, "-" for none
QString groen(frmDraad* f);      // positions of the green wire dots, "-" for none
QString vogel(frmDraad* f);      // positions of the visible birds, "-" for none
QString getallen(frmDraad* f);   // number labels: "40..60" when they count up by one, else all of them
QString knoppen(frmDraad* f);    // visible buttons: cmdStart cmdnaar10 cmdverder cmdstop2
QString focus();                 // the focused widget's name, or "-"

// What a board should show; a field left empty is not looked at. The window's own self-check must
// hold as well.
struct Stand {
    std::optional<QString> som{}, splitsing{}, stippen{}, groen{}, vogel{}, getallen{}, knoppen{}, focus{};
};
void vergelijk(frmDraad* f, const Stand& verwacht, const QString& na);

using Stappen = std::vector<std::pair<QString, Stand>>;  // clicks, and the board after them

}  // namespace draadtest

Q_DECLARE_METATYPE(std::vector<float>)
Q_DECLARE_METATYPE(draadtest::Stand)
Q_DECLARE_METATYPE(draadtest::Stappen)
