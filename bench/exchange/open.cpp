// The first opening of an exchange window, the way the main menu opens it: from the click on the
// menu button until the window has painted, its pictures loaded from nothing. For comparison also
// the first sum (the block pictures) and the first right answer (a reward puppet) of the same
// window. Prints one line of milliseconds; run.sh takes the median of many processes.
//
//   zolp_bench_exchange <window>
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "common/pictures.h"
#include "exchange/frmWissel.h"
#include "shell/frmbasis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <cstdio>

using namespace zolp;

namespace {

void klik(QWidget* w) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->window()->mapFromGlobal(w->mapToGlobal(w->rect().center())));
}

// From the click until everything the click changed is on the screen.
double getimed(QWidget* knop, QWidget* venster) {
    QElapsedTimer t;
    t.start();
    klik(knop);
    QCoreApplication::processEvents();
    venster->repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <exchange window>\n", argv[0]);
        return 2;
    }
    const QString naam = QString::fromLatin1(argv[1]);
    initApplication();
    registerAllForms();

    auto& menu = Forms::get<frmbasis>();
    menu.Show();
    QTest::qWait(50);
    Button* knop = nullptr;
    for (const frmbasis::MenuButton& m : frmbasis::menuButtons)
        if (naam == QLatin1String(m.target)) knop = menu.findChild<Button*>(QString::fromLatin1(m.name));
    if (!knop) {
        std::fprintf(stderr, "no menu button opens %s\n", argv[1]);
        return 2;
    }

    // The menu drew its own pictures; the exchange window's start empty.
    pictures::clearCache();
    QElapsedTimer t;
    t.start();
    klik(knop);
    auto* f = qobject_cast<frmWissel*>(Forms::existing(naam));
    if (!f) return 2;
    QCoreApplication::processEvents();
    f->repaint();
    const double open = double(t.nsecsElapsed()) / 1e6;

    QTest::qWait(20);
    const double start = getimed(f->cmdStart, f);
    // Through the steps to a right answer.
    klik(f->cmdbijTien);
    klik(f->img100H[0]);
    klik(f->cmdrestT);
    QTest::keyClicks(f->txtuitkomst, QString::number(f->uitkomst));
    QTest::qWait(20);
    const double prima = getimed(f->cmdcontrole, f);

    std::printf("%.2f %.2f %.2f\n", open, start, prima);
    return 0;
}
