#pragma once
// What every window suite needs: a clean slate per test (no window instances, the program's own
// seams replaced by recorders, timers on a stepped clock, warnings failing the test), scripted
// random draws and helpers that drive controls as a child does. A helper that cannot do what it is
// asked (a control that is not there, hidden, disabled or covered) stops the test with a message
// instead of doing something else.
#include "common/controls.h"
#include "common/form.h"
#include "common/random.h"
#include "common/services.h"
#include "common/timer.h"

#include <QTest>
#include <QWidget>
#include <vector>

namespace zolp::test {

// Call from initTestCase(): quiet the offscreen platform's harmless warnings, set up fonts.
void initSuite();

// Call from init() and cleanup(): forget every window, restore the seams, put the timers on a
// stepped clock at 0 ms, and (from init) make any warning fail the test unless the test expects it
// with QTest::ignoreMessage.
struct Seams {
    int endRequests = 0;
    std::vector<msgbox::Shown> messages;
    // Runs while a message box is "open", before the test's answer closes it (for instance to let
    // the timers fire meanwhile).
    std::function<void(const msgbox::Shown&)> whileOpen;
};
Seams& seams();
void resetWorld();

// Stops the test run with the message: what a helper could not do.
[[noreturn]] void fail(const QString& what);

// A random source that hands out a fixed list of values r in [0, 1) and stops the test run with a
// message when a draw asks for more than the script holds; reseeding changes nothing. To force
// digit d from trekGetal(n, k), script r = (d - k + 0.5) / n.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    void reseed() override { ++reseeds; }
    float next() override;
    static float forDigit(int d, int n, int k) { return float((d - k + 0.5) / n); }
    size_t left() const { return values_.size() - used; }
    int reseeds = 0;
    size_t used = 0;

private:
    std::vector<float> values_;
};

// Makes a script the program's random source: the values in the order they will be asked for.
ScriptedRandom& scriptRandom(std::vector<float> values);
// The value that makes trekGetal(n, k) give d.
inline float digit(int d, int n, int k) { return ScriptedRandom::forDigit(d, n, k); }

// A named control of a window (of kind T); stops the test when there is none.
template <class T = QWidget>
T* control(QWidget* form, const QString& name) {
    T* w = form->findChild<T*>(name);
    if (!w) fail(QStringLiteral("%1 has no control %2 of the asked kind").arg(form->objectName(), name));
    return w;
}

// A click on a control as the child makes it (press and release in its middle). The control must
// be visible, enabled and the front-most thing at that spot.
void click(QWidget* w);
// A click at the middle of a visible control, whatever lies in front of it or whether it takes
// clicks: for showing that a locked or covered control ignores the child.
void clickAt(QWidget* w);
// A drag of `source` to the middle of `target` (or a global point) with press, moves and release.
// The source must be visible and take the press at its middle.
void drag(QWidget* source, QWidget* target);
void dragToGlobal(QWidget* source, QPoint global);
// A key press and release as the keyboard sends them, to the window of w, which must have the focus.
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

// Moves the stepped clock on, firing the timer ticks that fall due.
inline void advance(qint64 ms) { timers::advance(ms); }

// A control's place and size in twips, as the window set them.
QRect twipsGeometry(const QWidget* w);

}  // namespace zolp::test
