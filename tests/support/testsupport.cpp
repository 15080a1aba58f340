#include "testsupport.h"

#include "common/application.h"
#include "common/pictures.h"
#include "common/units.h"

#include <QApplication>
#include <QWindow>

namespace zolp::test {

namespace {
QtMessageHandler previous = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    // The offscreen platform cannot raise or size-hint windows; those warnings say nothing here.
    if (msg.contains(QLatin1String("does not support")) || msg.contains(QLatin1String("propagateSizeHints")))
        return;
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
    clock::setFixed(QDateTime());
    msgbox::setHandler([](const msgbox::Shown& m) { seams().messages.push_back(m); });
    programEnd::setHandler([] { ++seams().endRequests; });
}

float ScriptedRandom::next() {
    // Repeating a value would hang a redraw loop whose condition it fails; stop loudly instead.
    if (used >= values_.size())
        qFatal("the scripted random source ran out: a draw asked for value %zu of %zu", used + 1, values_.size());
    return values_[used++];
}

ScriptedRandom& scriptRandom(std::vector<float> values) {
    auto s = std::make_unique<ScriptedRandom>(std::move(values));
    ScriptedRandom& ref = *s;
    setRandomSource(std::move(s));
    return ref;
}

static QWindow* windowOf(QWidget* w) {
    QWidget* top = w->window();
    return top->windowHandle();
}

static QPoint inWindow(QWidget* w, QPoint local) {
    return w->window()->mapFromGlobal(w->mapToGlobal(local));
}

void click(QWidget* w) {
    QTest::mouseClick(windowOf(w), Qt::LeftButton, Qt::NoModifier, inWindow(w, w->rect().center()));
}

void dragToGlobal(QWidget* source, QPoint global) {
    QWindow* win = windowOf(source);
    const QPoint start = inWindow(source, source->rect().center());
    QWidget* top = source->window();
    const QPoint end = top->mapFromGlobal(global);
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, start);
    // Several moves, as a hand makes them, so every control on the way sees the drag.
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(win, start + (end - start) * i / 8);
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, end);
}

void drag(QWidget* source, QWidget* target) { dragToGlobal(source, target->mapToGlobal(target->rect().center())); }

void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(w, key, mods); }

QRect twipsGeometry(const QWidget* w) {
    const QRect g = w->geometry();
    return QRect(int(twips(g.x())), int(twips(g.y())), int(twips(g.width())), int(twips(g.height())));
}

}  // namespace zolp::test
