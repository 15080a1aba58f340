#pragma once
// What the exchange suites share: opening a window from the main menu, playing a child's actions
// written as a short script, and reading the board back as short texts that can be put next to
// the worked examples.
#include "exchange/frmWissel.h"
#include "exchange/frmWisselTE.h"
#include "support/testsupport.h"

#include <QPaintEvent>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace wisseltest {

// Counts the paint events a widget receives and remembers the largest area painted at once.
class Verfteller : public QObject {
public:
    explicit Verfteller(QWidget* w) { w->installEventFilter(this); }
    int keer = 0;
    int grootste = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++keer;
            const QRect r = static_cast<QPaintEvent*>(e)->region().boundingRect();
            grootste = qMax(grootste, r.width() * r.height());
        }
        return false;
    }
};

// Registers the shell and exchange windows; call from initTestCase() after initSuite().
void registreer();

// Shows the main menu and clicks the button that opens `naam`; the window must come up.
frmWissel* openVanMenu(const QString& naam);

// The draw of a sum and the puppet, as trekGetal will be asked for them.
std::vector<float> somTbij(int honderdtal, int tiental1, int tiental2, int pop = 0);  // frmTbij
std::vector<float> somTbij2(int tiental1, int tiental2, int pop = 0);
std::vector<float> somTaf(int honderdtal, int tiental1, int tiental2, int pop = 0);  // frmTaf
std::vector<float> somTaf2(int tiental1, int tiental2, int pop = 0);
std::vector<float> som(const QString& venster, int honderdtal, int tiental1, int tiental2, int pop = 0);
// A tens-and-ones sum, the digits in the order the window draws them (a digit the window does not
// draw is left out of the script; frmTEaf draws each digit from 1 to 8).
std::vector<float> somTE(const QString& venster, int honderdtal, int tiental1, int tiental2, int eenheid1, int eenheid2,
                         int pop = 0);

// The window as a tens-and-ones window; fails the test when it is not one.
frmWisselTE* te(frmWissel* f);

// Plays a child's actions, separated by ';':
//   start | stop | controle       the start, stop or check button
//   open                          the window's button in the main menu
//   klik <control>                a click in the middle of a control (visible, enabled, in front)
//   probeer <control>             a click at a control's place that it may ignore (locked, covered)
//   sleep <control> > <control>   a drag with press, moves and release onto the other control
//   sleep <control> > <x>,<y>     ... onto a place of the window, in twips
//   typ <text>                    typing into the answer box
void speel(frmWissel* f, const QString& acties);
// The visible step button in front (the step buttons share one place), or nullptr.
zolp::Button* stapVoor(frmWissel* f);
// Works the sum on the board in the normal order, up to the open answer box: presses the step
// button in front, or else the exchange block that waits; the captions of the step buttons pressed
// are added to `knoppen`.
void speelNormaal(frmWissel* f, QStringList* knoppen = nullptr);

// The board as text.
// "H 1-2 X, T 1-8, bijT 1-7, pijl": visible slots, X = element 0; the tens-and-ones windows add the
// E column and the second-number ones, "E 1-9, bijE 1-7", and their arrow "pijlE".
QString blokken(frmWissel* f);
// "H+ T0 bijT+": + visible and enabled, - disabled, 0 hidden; the tens-and-ones windows add the top
// of the E column and the second-number ones area, "E+ bijE+".
QString kolommen(frmWissel* f);
QString som(frmWissel* f);      // "280 + 70 = _ + _ =": the sum line, _ for an empty caption
QString vak(frmWissel* f);      // "[?] dicht", "[] focus": the answer box
QString knoppen(frmWissel* f);  // visible buttons, the step buttons front to back with captions
QString tag(frmWissel* f);      // visible column tags, front to back, or "-"
QString werk(frmWissel* f);     // the working lines from the top, "_" for empty, joined by " | "
QString poppen(frmWissel* f);   // visible puppets: "imgpop(3)" or "-"

// What a board should show; a field left empty is not looked at.
struct Stand {
    std::optional<QString> blokken{}, kolommen{}, som{}, vak{}, knoppen{}, tag{}, werk{}, uitleg{};
};
// Compares every given field, and asks the window's own self-check; on a difference the test fails
// with the step's name.
void vergelijk(frmWissel* f, const Stand& verwacht, const QString& na);

using Stappen = std::vector<std::pair<QString, Stand>>;  // actions, and the board after them

// The explanation lines every exchange window shows before the answer and after the sum.
inline const QString Vul = QStringLiteral("vul je antwoord in\r\n\r\ncontroleer je antwoord ");
inline const QString Einde = QStringLiteral("klik op start\r\n\r\nof stop ");

// A row of a worked example's table (columns venster, trek, stappen).
void voorbeeld(const char* naam, const QString& venster, std::vector<float> trek, Stappen stappen);

}  // namespace wisseltest

Q_DECLARE_METATYPE(std::vector<float>)
Q_DECLARE_METATYPE(wisseltest::Stand)
Q_DECLARE_METATYPE(wisseltest::Stappen)
