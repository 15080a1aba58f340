#include "testsupport.h"

#include "common/application.h"
#include "common/pictures.h"
#include "common/units.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWindow>

namespace zolp::test {

namespace {
QtMessageHandler previous = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    // The offscreen platform cannot raise or size-hint windows; those warnings say nothing here.
    if (msg.contains(QLatin1String("does not support")) || msg.contains(QLatin1String("propagateSizeHints"))) return;
    if (previous) previous(type, ctx, msg);
}
}  // namespace

void initSuite() {
    if (!previous) previous = qInstallMessageHandler(quietHandler);
    initApplication();
}

Seams& seams() {
    static Seams s;
    return s;
}

void resetWorld() {
    Forms::destroyAll();
    QTest::qWait(0);
    seams() = Seams{};
    setRandomSource(nullptr);
    timers::useSteppedClock();
    clock::setFixed(QDateTime());
    msgbox::setHandler([](const msgbox::Shown& m) {
        seams().messages.push_back(m);
        if (seams().whileOpen) seams().whileOpen(m);
    });
    programEnd::setHandler([] { ++seams().endRequests; });
    // A warning from the program is a fault unless the test expects it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void fail(const QString& what) { qFatal("%s", qPrintable(what)); }

float ScriptedRandom::next() {
    // Repeating a value would hang a redraw loop whose condition it fails; stop loudly instead.
    if (used >= values_.size())
        fail(QStringLiteral("the scripted random source ran out: a draw asked for value %1 of %2")
                 .arg(used + 1)
                 .arg(values_.size()));
    return values_[used++];
}

ScriptedRandom& scriptRandom(std::vector<float> values) {
    auto s = std::make_unique<ScriptedRandom>(std::move(values));
    ScriptedRandom& ref = *s;
    setRandomSource(std::move(s));
    return ref;
}

namespace {

QWindow* windowOf(QWidget* w) {
    QWidget* top = w->window();
    if (!top->windowHandle()) fail(QStringLiteral("%1 is in no window on screen").arg(w->objectName()));
    return top->windowHandle();
}

QPoint inWindow(QWidget* w, QPoint local) { return w->window()->mapFromGlobal(w->mapToGlobal(local)); }

// The widget that would take a press at the middle of w must be w itself or a part of it.
void mustTakePress(QWidget* w, const char* what) {
    const QString name = w->objectName();
    if (!w->isVisible()) fail(QStringLiteral("cannot %1 %2: it is not visible").arg(QLatin1String(what), name));
    if (!w->isEnabled()) fail(QStringLiteral("cannot %1 %2: it is disabled").arg(QLatin1String(what), name));
    QWidget* top = w->window();
    QWidget* hit = top->childAt(inWindow(w, w->rect().center()));
    for (QWidget* p = hit; p; p = p->parentWidget())
        if (p == w) return;
    fail(QStringLiteral("cannot %1 %2: %3 lies in front of it")
             .arg(QLatin1String(what), name, hit ? hit->objectName() : QStringLiteral("nothing")));
}

}  // namespace

void click(QWidget* w) {
    mustTakePress(w, "click");
    QTest::mouseClick(windowOf(w), Qt::LeftButton, Qt::NoModifier, inWindow(w, w->rect().center()));
}

void clickAt(QWidget* w) {
    if (!w->isVisible()) fail(QStringLiteral("cannot click at %1: it is not visible").arg(w->objectName()));
    QTest::mouseClick(windowOf(w), Qt::LeftButton, Qt::NoModifier, inWindow(w, w->rect().center()));
}

void dragToGlobal(QWidget* source, QPoint global) {
    mustTakePress(source, "drag");
    QWindow* win = windowOf(source);
    const QPoint start = inWindow(source, source->rect().center());
    QWidget* top = source->window();
    const QPoint end = top->mapFromGlobal(global);
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, start);
    // Several moves, as a hand makes them, so every control on the way sees the drag.
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(win, start + (end - start) * i / 8);
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, end);
}

void drag(QWidget* source, QWidget* target) {
    if (!target->isVisible()) fail(QStringLiteral("cannot drag onto %1: it is not visible").arg(target->objectName()));
    dragToGlobal(source, target->mapToGlobal(target->rect().center()));
}

void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods) {
    if (!w || !w->isVisible()) fail(QStringLiteral("cannot press a key: no visible widget"));
    if (QApplication::focusWidget() != w)
        fail(QStringLiteral("cannot press a key on %1: it does not have the focus").arg(w->objectName()));
    // Through the window, as the keyboard does: a key the widget leaves alone goes where Qt sends it.
    QTest::keyClick(windowOf(w), key, mods);
}

QRect twipsGeometry(const QWidget* w) {
    const Control* c = asControl(w);
    if (!c) fail(QStringLiteral("%1 is no control").arg(w->objectName()));
    return QRect(int(c->Left()), int(c->Top()), int(c->Width()), int(c->Height()));
}

}  // namespace zolp::test
