/*
 * Implements the shared drill helpers: registering the windows, finding each drill's chooser,
 * opening the drill by clicking that chooser's plus or min button, and acting on it only through
 * clicks and key presses as a child would. Read-back helpers turn the visible range buttons, start
 * buttons and pencils into short texts, so suites compare plain strings. A repeating random source
 * replaces the program's draws so that rounds run the same every time. As the header asks,
 * registreer must run before open, since open looks the chooser up by name.
 */
#include "drilltest.h"

#include "drills/register.h"
#include "shell/frmSplash.h"
#include "shell/register.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;

namespace drilltest {

void registreer() {
    registerShellForms();
    registerDrillForms();
}

void allevensters() {
    QTest::addColumn<QString>("venster");
    for (const QString& n : namen) QTest::newRow(qPrintable(n)) << n;
}

// The two tot-20 drills come from frmSplash1 and the two tot-100 drills from frmSplash2; any other
// name, both tot-1000 drills included, falls through to frmSplash3.
QString kiezerVan(const QString& venster) {
    if (venster == QLatin1String("frmtraining40") || venster == QLatin1String("frmtrainingmin20"))
        return QStringLiteral("frmSplash1");
    if (venster == QLatin1String("frmtraining100") || venster == QLatin1String("frmtrainingmin100"))
        return QStringLiteral("frmSplash2");
    return QStringLiteral("frmSplash3");
}

frmTraining* open(const QString& venster) {
    auto* kiezer = qobject_cast<frmSplash*>(Forms::byName(kiezerVan(venster)));
    if (!kiezer) test::fail(QStringLiteral("no chooser for ") + venster);
    kiezer->Show();
    // The button follows the name alone: "frmtrainingmin100" contains "min" and gets frmSplash2's
    // cmdmin, while "frmtraining100" gets its cmdplus.
    test::click(venster.contains(QLatin1String("min")) ? kiezer->cmdmin : kiezer->cmdplus);
    auto* f = qobject_cast<frmTraining*>(Forms::existing(venster));
    if (!f || !f->isVisible()) test::fail(venster + QStringLiteral(" did not open from its chooser"));
    return f;
}

namespace {
class VasteBron : public RandomSource {
public:
    void reseed() override {}
    float next() override {
        // Each call steps a 64-bit linear congruential state, which wraps modulo 2^64; the top 24
        // bits divided by 2^24 give a float in [0, 1). reseed leaves the state alone, so the
        // sequence just carries on.
        x_ = x_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return float(x_ >> 40) / float(1 << 24);
    }

private:
    quint64 x_ = 20250305;
};
}  // namespace

void vasteBron() { setRandomSource(std::make_unique<VasteBron>()); }

void kies(frmTraining* f, int index) { test::click(f->cmdcijfer.at(size_t(index))); }

void start(frmTraining* f, int index) { test::click(f->cmdStart.at(size_t(index))); }

void typ(frmTraining* f, const QString& tekst) {
    if (!f->txtAntwoord->isEnabled()) test::fail(QStringLiteral("cannot type: the answer box is disabled"));
    // Failing here, before any key is sent, keeps a test from passing by typing into a box the
    // child could not reach.
    if (QApplication::focusWidget() != f->txtAntwoord)
        test::fail(QStringLiteral("cannot type: the answer box does not have the focus"));
    QTest::keyClicks(f->txtAntwoord, tekst);
}

void goed(frmTraining* f) { typ(f, QString::number(f->velden.uitkomst)); }

std::vector<float> tot20(int e1, int e2, float plaats) {
    return {test::digit(e1, 9, 0), test::digit(e2, 9, 0), plaats};
}

QString bereikknoppen(frmTraining* f) {
    QStringList uit;
    for (int i = 0; i < f->aantal(); ++i) {
        Button* b = f->cmdcijfer[size_t(i)];
        if (b->isHidden()) continue;
        const quint32 c = b->BackColor();
        // Any colour other than these three shows as "?", so an unexpected colour still appears in
        // the compared text.
        const char* kleur = c == 255 ? "r" : c == 0x80FF ? "o" : c == 0xFF00 ? "g" : "?";
        uit << QStringLiteral("%1%2%3").arg(i).arg(QLatin1String(kleur)).arg(b->isEnabled() ? '+' : '-');
    }
    return uit.join(' ');
}

QString startknoppen(frmTraining* f) {
    QStringList uit;
    for (int i = 0; i < f->aantal(); ++i)
        if (!f->cmdStart[size_t(i)]->isHidden()) uit << QString::number(i);
    return uit.isEmpty() ? QStringLiteral("-") : uit.join(' ');
}

QString potloden(frmTraining* f) {
    QStringList uit;
    // The names come out in this list's order, whatever order the pencils are stacked in on the
    // form.
    const std::pair<Picture*, const char*> alle[] = {{f->Imgpotloodrood, "rood"},
                                                     {f->Imgpotloodgroen, "groen"},
                                                     {f->Imgpotloodgeel, "geel"},
                                                     {f->Imgpotloodblauw, "blauw"}};
    for (const auto& [p, naam] : alle)
        if (!p->isHidden()) uit << QString::fromLatin1(naam);
    return uit.isEmpty() ? QStringLiteral("-") : uit.join(' ');
}

}  // namespace drilltest
