// The first opening of an exchange window, the way the main menu opens it: from the click on the
// menu button until the window has painted, its pictures loaded from nothing. For comparison also
// the first sum (the block pictures) and the first right answer (a reward puppet) of the same
// window. Then a drag: the first exchange block of the next sum is dragged into its column and
// held there, moving, while the exchange has already run; what the moves repaint is counted.
// Prints one line; run.sh takes the median of many processes.
//
//   zolp_bench_exchange <window>
//
// The line: open ms, first sum ms, first reward ms, drag moves, the slowest move in ms, paint
// events of the window itself, its largest painted area in outlines, and paint events of controls
// that the outline never came near (the board repainted for nothing: should be 0).
#include "app/vensters.h"
#include "common/application.h"
#include "common/dragengine.h"
#include "common/form.h"
#include "common/pictures.h"
#include "exchange/frmWissel.h"
#include "exchange/frmWisselTE.h"
#include "shell/frmbasis.h"
#include "support/bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <array>
#include <cstdio>

using namespace zolp;

namespace {

QPoint inVenster(QWidget* w, QPoint p) { return w->window()->mapFromGlobal(w->mapToGlobal(p)); }

using bench::klik;

// From the click until everything the click changed is on the screen.
double getimed(QWidget* knop, QWidget* venster) {
    QElapsedTimer t;
    t.start();
    klik(knop);
    QCoreApplication::processEvents();
    venster->repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

// The step button in front, if any.
QWidget* stapKnop(frmWissel* f) {
    auto* t = qobject_cast<frmWisselTE*>(f);
    const std::array<QWidget*, 4> knoppen{t ? t->cmdrestEen : nullptr, t ? t->cmdbijEen : nullptr, f->cmdrestT,
                                          f->cmdbijTien};
    for (QWidget* b : knoppen)
        if (b && !b->isHidden()) return b;
    return nullptr;
}

// Paint events per widget, and the painted area of the window itself.
class Verf : public QObject {
public:
    QHash<QWidget*, int> keer;
    QHash<QWidget*, QPointer<QWidget>> levend;
    int grootste = 0;
    QWidget* venster = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            ++keer[w];
            levend[w] = w;
            if (w == venster) {
                const QRect r = static_cast<QPaintEvent*>(e)->region().boundingRect();
                grootste = qMax(grootste, r.width() * r.height());
            }
        }
        return false;
    }
};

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

    Button* knop = bench::menuKnopNaar(naam);
    if (!knop) return 2;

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
    // Through the steps in their order to a right answer.
    for (int i = 0; i < 12 && f->cmdcontrole->isHidden(); ++i) {
        if (QWidget* k = stapKnop(f)) klik(k);
        else if (!f->img100H[0]->isHidden()) klik(f->img100H[0]);
        else klik(f->img10T[0]);
    }
    QTest::keyClicks(f->txtuitkomst, QString::number(f->uitkomst));
    QTest::qWait(20);
    const double prima = getimed(f->cmdcontrole, f);

    // The next sum, up to its first exchange block.
    klik(f->cmdStart);
    while (f->img100H[0]->isHidden() && f->img10T[0]->isHidden())
        if (QWidget* k = stapKnop(f)) klik(k);
        else return 3;
    auto* te = qobject_cast<frmWisselTE*>(f);
    const bool honderd = !f->img100H[0]->isHidden();
    QWidget* bron = honderd ? static_cast<QWidget*>(f->img100H[0]) : f->img10T[0];
    QWidget* doel = f->optellen() ? (honderd ? f->lblH : f->lblT) : (honderd ? f->lblT : te->lblshape2);
    QTest::qWait(50);

    QWindow* win = f->windowHandle();
    const QPoint van = inVenster(bron, bron->rect().center());
    const QPoint naar = inVenster(doel, doel->rect().center());
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, van);
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseMove(win, van + (naar - van) * i / 20);
        QTest::qWait(1);
    }
    QTest::qWait(30);

    // Held over its column and moved about: the exchange has run; now only the outline moves.
    Verf verf;
    verf.venster = f;
    app.installEventFilter(&verf);
    QRect spoor;
    const int zetten = 60;
    double traagste = 0;
    for (int i = 0; i < zetten; ++i) {
        const QPoint p = naar + QPoint((i % 12) * 3 - 18, ((i / 12) % 5) * 3 - 6);
        if (QWidget* o = DragEngine::instance().outline()) spoor |= o->geometry();
        QElapsedTimer z;
        z.start();
        QTest::mouseMove(win, p);
        QTest::qWait(1);
        traagste = qMax(traagste, double(z.nsecsElapsed()) / 1e6);
        if (QWidget* o = DragEngine::instance().outline()) spoor |= o->geometry();
    }
    QTest::qWait(30);
    app.removeEventFilter(&verf);

    // Controls away from the outline's trail that painted all the same.
    int los = 0;
    for (auto it = verf.keer.cbegin(); it != verf.keer.cend(); ++it) {
        QWidget* w = it.key();
        if (!verf.levend.value(w) || w == f || w->window() != f || w == DragEngine::instance().outline()) continue;
        if (!QRect(w->mapTo(f, QPoint()), w->size()).intersects(spoor.adjusted(-2, -2, 2, 2))) {
            los += it.value();
            std::fprintf(stderr, "repainted away from the outline: %s\n", qPrintable(w->objectName()));
        }
    }
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, naar);
    const QSize omtrek = bron->size() + QSize(4, 4);
    std::printf("%.2f %.2f %.2f %d %.2f %d %.1f %d\n", open, start, prima, zetten, traagste, verf.keer.value(f),
                double(verf.grootste) / (omtrek.width() * omtrek.height()), los);
    return 0;
}
