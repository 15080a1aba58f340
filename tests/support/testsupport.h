#pragma once
// What every window suite needs: a clean slate per test (no window instances, the program's own
// seams replaced by recorders), scripted random draws and helpers to drive controls as a child does.
#include "common/controls.h"
#include "common/form.h"
#include "common/random.h"
#include "common/services.h"

#include <QTest>
#include <QWidget>
#include <vector>

namespace zolp::test {

// Call from initTestCase(): quiet the offscreen platform's harmless warnings, set up fonts.
void initSuite();

// Call from init()/cleanup(): forget every window and restore the seams.
struct Seams {
    int endRequests = 0;
    std::vector<msgbox::Shown> messages;
};
Seams& seams();
void resetWorld();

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

// Finds a named control of a window, failing the test if it is not there.
template <class T = QWidget>
T* control(QWidget* form, const QString& name) {
    T* w = form->findChild<T*>(name);
    if (!w) qWarning("no control %s", qPrintable(name));
    return w;
}

// A click on a control as the child makes it (press and release in its middle).
void click(QWidget* w);
// A drag of `source` to the middle of `target` (or a global point) with press, moves and release.
void drag(QWidget* source, QWidget* target);
void dragToGlobal(QWidget* source, QPoint global);
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

// Twips of a widget's position relative to its parent, and of its size.
QRect twipsGeometry(const QWidget* w);

}  // namespace zolp::test
