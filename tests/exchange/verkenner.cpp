/*
 * Explores an exchange window breadth first, one board at a time. bewaar snapshots the hidden
 * flag, enabled flag and caption or text of every control, herstel puts a snapshot back, and
 * sleutel turns it into a string so that equal boards merge into one node. zoek restores a queued
 * board before each action, plays the action through speel, and records the board that results
 * with an edge to it. acties lists the actions tried. verken marks the boards that can still reach
 * an end and reports the rest, and verkenTotVolgendeStart adds controle and start and passes each
 * start to a callback.
 */
#include "verkenner.h"

#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QtTest>
#include <deque>
#include <vector>

using namespace zolp;

namespace wisseltest {

namespace {

// What a control shows: hidden, enabled, and its caption or text.
struct Staat {
    QWidget* w;
    bool verborgen, aan;
    QString tekst;
};
using Bord = std::vector<Staat>;

// Only widgets that asControl accepts are kept. sleutel joins the states in this list's order, so
// two snapshots match only when findChildren returns the children in the same order.
Bord bewaar(frmWissel* f) {
    Bord b;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!asControl(w)) continue;
        QString tekst;
        // A widget that is none of the three types keeps an empty text, so only its flags count.
        if (auto* l = qobject_cast<Label*>(w)) tekst = l->Caption();
        else if (auto* k = qobject_cast<Button*>(w)) tekst = k->Caption();
        else if (auto* t = qobject_cast<TextBox*>(w)) tekst = t->text();
        b.push_back({w, w->isHidden(), w->isEnabled(), tekst});
    }
    return b;
}

// Visibility and enabled state are set before the text, on the very widgets stored in the
// snapshot.
void herstel(const Bord& b) {
    for (const Staat& s : b) {
        s.w->setVisible(!s.verborgen);
        s.w->setEnabled(s.aan);
        if (auto* l = qobject_cast<Label*>(s.w)) l->setCaption(s.tekst);
        else if (auto* k = qobject_cast<Button*>(s.w)) k->setCaption(s.tekst);
        else if (auto* t = qobject_cast<TextBox*>(s.w)) t->setText(s.tekst);
    }
}

QString sleutel(const Bord& b) {
    QString k;
    // A hidden control writes '0' whatever its enabled flag, a shown enabled one '+', a shown
    // disabled one '-', then its text and '|'. For example, a shown enabled label reading 354 adds
    // "+354|".
    for (const Staat& s : b) k += (s.verborgen ? u'0' : s.aan ? u'+' : u'-') + s.tekst + u'|';
    return k;
}

// The sum can be finished from here without further ado.
bool klaar(frmWissel* f) { return !f->cmdcontrole->isHidden() || !f->cmdStart->isHidden(); }

// Only slots 1 to 10 are searched, from the low end, and 0 means no slot is shown; slot 0 is never
// returned.
int eerste(const frmWissel::Blokken& a) {
    for (int i = 1; i <= 10; ++i)
        if (a[size_t(i)] && !a[size_t(i)]->isHidden()) return i;
    return 0;
}
int laatste(const frmWissel::Blokken& a) {
    for (int i = 10; i >= 1; --i)
        if (a[size_t(i)] && !a[size_t(i)]->isHidden()) return i;
    return 0;
}

}  // namespace

QStringList acties(frmWissel* f) {
    auto* t = qobject_cast<frmWisselTE*>(f);
    QStringList a;
    auto naam = [](const char* array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); };

    // Only the first shown button in this order is tried, so at most one step-button click is
    // offered per board.
    for (Button* k : {t ? t->cmdrestEen : nullptr, t ? t->cmdbijEen : nullptr, f->cmdrestT, f->cmdbijTien}) {
        if (k && !k->isHidden()) {
            a << QStringLiteral("probeer ") + k->objectName();
            break;
        }
    }
    // lblH is a drop target even when hidden; lblT is one only when shown.
    QStringList doelen{QStringLiteral("lblH")};
    if (!f->lblT->isHidden()) doelen << QStringLiteral("lblT");
    if (t) doelen << (t->lblEent ? t->lblEent : t->lblshape2)->objectName();
    if (int i = eerste(f->img100H)) {
        a << QStringLiteral("probeer ") + naam("img100H", i);
        doelen << naam("img100H", i);
    }
    // When just one ten bar shows, eerste and laatste are equal and the contains check stops it
    // being listed twice; only the first bar also becomes a drop target.
    for (int i : {eerste(f->img10T), laatste(f->img10T)}) {
        if (!i || a.contains(QStringLiteral("probeer ") + naam("img10T", i))) continue;
        a << QStringLiteral("probeer ") + naam("img10T", i);
        if (i == eerste(f->img10T)) doelen << naam("img10T", i);
    }
    doelen << QStringLiteral("10900,3000");  // the working lines: no control there takes a drop

    QStringList bronnen;
    // Slot 0 of the tens array is a source only in tens-and-ones windows.
    if (!f->img100H[0]->isHidden()) bronnen << naam("img100H", 0);
    if (t && !f->img10T[0]->isHidden()) bronnen << naam("img10T", 0);
    for (const QString& b : std::as_const(bronnen)) a << QStringLiteral("probeer ") + b;
    // The first second-number ten bar is added after the click loop, so it is dragged but never
    // clicked.
    if (int i = eerste(f->imgbijT)) bronnen << naam("imgbijT", i);
    // Every source is dragged to every target; two sources and five targets give ten drags.
    for (const QString& b : std::as_const(bronnen))
        for (const QString& d : std::as_const(doelen)) a << QStringLiteral("sleep %1 > %2").arg(b, d);
    return a;
}

namespace {

struct Knoop {
    Bord bord;
    QString weg;  // the actions that led here
    // The number of actions from the starting board; through breadth-first order this is the
    // shortest count.
    int stappen;
};

// Breadth first over the boards; `eind` says which boards are not tried further, `meer` adds actions.
struct Zoektocht {
    std::vector<Knoop> knopen;
    // naar[k] holds one entry per action tried on board k, so repeats and self-edges are possible.
    std::vector<std::vector<int>> naar;  // edges
    std::vector<bool> eind;
    QStringList zelfcontrole;
};

Zoektocht zoek(frmWissel* f, int diepte, const std::function<bool(frmWissel*)>& isEind,
               const std::function<QStringList(frmWissel*)>& meer,
               const std::function<void(frmWissel*, const QString&)>& naStart) {
    Zoektocht z;
    QHash<QString, int> gezien;  // key -> index in knopen
    const Bord begin = bewaar(f);
    gezien.insert(sleutel(begin), 0);
    z.knopen.push_back({begin, QString(), 0});
    z.naar.emplace_back();
    z.eind.push_back(isEind(f));

    std::deque<int> rij{0};
    while (!rij.empty()) {
        const int k = rij.front();
        rij.pop_front();
        // End boards and boards at the depth limit stay in the graph but are never expanded.
        if (z.eind[size_t(k)] || z.knopen[size_t(k)].stappen >= diepte) continue;
        // Restored before acties runs, because the list depends on which controls are shown.
        herstel(z.knopen[size_t(k)].bord);
        const QStringList tries = acties(f) + meer(f);
        for (const QString& actie : tries) {
            // Each action starts again from board k, undoing what the previous action left behind.
            herstel(z.knopen[size_t(k)].bord);
            speel(f, actie);
            const QString weg =
                z.knopen[size_t(k)].weg.isEmpty() ? actie : z.knopen[size_t(k)].weg + QStringLiteral("; ") + actie;
            // The board after a start is never recorded; only the callback sees it, and a failure
            // there returns at once, leaving the window as the start left it.
            if (actie == QLatin1String("start")) {
                naStart(f, weg);
                if (QTest::currentTestFailed()) return z;
                continue;
            }
            // Complaints are collected on every action, including those that lead to a board
            // already seen, so one board can be reported under several ways.
            if (const QString fout = f->zelfcontrole(); !fout.isEmpty())
                z.zelfcontrole << weg + QStringLiteral(": ") + fout;
            const Bord na = bewaar(f);
            const QString s = sleutel(na);
            // The first way to reach a key is kept, and under breadth-first order it is a shortest
            // one.
            int n = gezien.value(s, -1);
            if (n < 0) {
                n = int(z.knopen.size());
                gezien.insert(s, n);
                z.knopen.push_back({na, weg, z.knopen[size_t(k)].stappen + 1});
                z.naar.emplace_back();
                z.eind.push_back(isEind(f));
                rij.push_back(n);
            }
            z.naar[size_t(k)].push_back(n);
        }
    }
    // On a normal finish, the window is left as it was found.
    herstel(begin);
    return z;
}

}  // namespace

Verkenning verken(frmWissel* f, int diepte) {
    // acties never yields "start", so the empty callback is never called.
    const Zoektocht z = zoek(f, diepte, klaar, [](frmWissel*) { return QStringList(); }, {});
    Verkenning v;
    v.borden = int(z.knopen.size());
    v.zelfcontrole = z.zelfcontrole;

    // Which boards lead to an end: the ends themselves, and every board with a way to one. A
    // board left untried at the depth limit counts as leading on.
    std::vector<bool> verder(z.knopen.size(), false);
    for (size_t i = 0; i < z.knopen.size(); ++i) verder[i] = z.eind[i] || (z.knopen[i].stappen >= diepte);
    // Passes repeat until one marks nothing new, so boards that reach an end only through long
    // chains of edges are eventually marked.
    for (bool veranderd = true; veranderd;) {
        veranderd = false;
        for (size_t i = 0; i < z.knopen.size(); ++i) {
            if (verder[i]) continue;
            for (int n : z.naar[i])
                if (verder[size_t(n)]) {
                    verder[i] = veranderd = true;
                    break;
                }
        }
    }
    for (size_t i = 0; i < z.knopen.size(); ++i)
        if (!verder[i]) v.doodlopend << z.knopen[i].weg;
    return v;
}

QStringList verkenTotVolgendeStart(frmWissel* f, int diepte,
                                   const std::function<void(frmWissel*, const QString& weg)>& naStart) {
    const auto meer = [](frmWissel* w) {
        QStringList a;
        if (!w->cmdcontrole->isHidden()) a << QStringLiteral("controle");
        if (!w->cmdStart->isHidden()) a << QStringLiteral("start");
        return a;
    };
    // With no board counted as an end, expansion stops only at the depth limit or at a start.
    const auto nooitKlaar = [](frmWissel*) { return false; };
    return zoek(f, diepte, nooitKlaar, meer, naStart).zelfcontrole;
}

}  // namespace wisseltest
