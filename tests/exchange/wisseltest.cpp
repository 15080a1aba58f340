/*
 * Helpers for the exchange-window tests. They register the forms and open a window through its
 * main-menu button, build scripted random sequences for the sums each window draws, and run a
 * small action language (speel) of clicks, typing and drags. speelNormaal plays the usual path to
 * the answer box. Text summaries of the board's parts (blocks, columns, sum, answer box, buttons,
 * tags, working lines, figures) let vergelijk check a window against an expected Stand, each part
 * only where the Stand gives a value.
 */
#include "wisseltest.h"

#include "common/units.h"
#include "exchange/register.h"
#include "shell/frmbasis.h"
#include "shell/register.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;

namespace wisseltest {

// Shell forms are registered too, because openVanMenu reaches every window through the frmbasis
// menu.
void registreer() {
    registerShellForms();
    registerExchangeForms();
}

// Only the first menu button whose target equals naam is clicked. If none matches, nothing is
// clicked, and the visibility check below reports the failure.
frmWissel* openVanMenu(const QString& naam) {
    Form* menu = Forms::byName(QStringLiteral("frmbasis"));
    menu->Show();
    for (const frmbasis::MenuButton& m : frmbasis::menuButtons) {
        if (QString::fromLatin1(m.target) != naam) continue;
        test::click(test::control(menu, QString::fromLatin1(m.name)));
        break;
    }
    auto* f = qobject_cast<frmWissel*>(Forms::existing(naam));
    if (!f || !f->isVisible()) test::fail(naam + QStringLiteral(" did not open from the main menu"));
    return f;
}

// The order matches the draw: the hundreds digit from eight values starting at 1, two tens digits
// from nine values starting at 1, then pop from eight values starting at 0.
std::vector<float> somTbij(int h, int t1, int t2, int pop) {
    return {test::digit(h, 8, 1), test::digit(t1, 9, 1), test::digit(t2, 9, 1), test::digit(pop, 8, 0)};
}
std::vector<float> somTbij2(int t1, int t2, int pop) {
    return {test::digit(t1, 9, 1), test::digit(t2, 9, 1), test::digit(pop, 8, 0)};
}
// Minus windows take their values in the same order as the matching plus windows.
std::vector<float> somTaf(int h, int t1, int t2, int pop) { return somTbij(h, t1, t2, pop); }
std::vector<float> somTaf2(int t1, int t2, int pop) { return somTbij2(t1, t2, pop); }

std::vector<float> som(const QString& venster, int h, int t1, int t2, int pop) {
    // Any other name, including an unknown one, gets the list with a hundreds digit.
    if (venster == QLatin1String("frmTbij2") || venster == QLatin1String("frmTaf2")) return somTbij2(t1, t2, pop);
    return somTbij(h, t1, t2, pop);
}

// frmTEaf takes all five digits from eight values. Other windows take hundreds only in frmTEbij
// and no tens in frmTEbij1 and frmTEaf1. For example, somTE("frmTEaf", 3, 7, 2, 4, 8) yields six
// values, the last for pop 0.
std::vector<float> somTE(const QString& venster, int h, int t1, int t2, int e1, int e2, int pop) {
    std::vector<float> r;
    auto cijfer = [&](int d) { r.push_back(test::digit(d, 9, 1)); };
    if (venster == QLatin1String("frmTEaf")) {
        for (int d : {h, t1, t2, e1, e2}) r.push_back(test::digit(d, 8, 1));
    } else {
        if (venster == QLatin1String("frmTEbij")) r.push_back(test::digit(h, 8, 1));
        if (venster != QLatin1String("frmTEbij1") && venster != QLatin1String("frmTEaf1")) {
            cijfer(t1);
            cijfer(t2);
        }
        cijfer(e1);
        cijfer(e2);
    }
    r.push_back(test::digit(pop, 8, 0));
    return r;
}

frmWisselTE* te(frmWissel* f) {
    auto* t = qobject_cast<frmWisselTE*>(f);
    if (!t) test::fail(f->objectName() + QStringLiteral(" is no tens-and-ones window"));
    return t;
}

// Actions are split on ';' with empty parts skipped. The verb is the first word and the rest
// follows the first space; for example, "sleep img100H(0) > lblT" gives the source img100H(0) and
// the target lblT.
void speel(frmWissel* f, const QString& acties) {
    for (const QString& a : acties.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString actie = a.trimmed();
        const QString werkwoord = actie.section(QLatin1Char(' '), 0, 0);
        const QString rest = actie.section(QLatin1Char(' '), 1);
        // Every verb that names a control fails on a hidden one. A drag target that is a control
        // is looked up without this check.
        auto zichtbaar = [&](const QString& naam) -> QWidget* {
            QWidget* w = test::control(f, naam);
            if (w->isHidden()) test::fail(actie + QStringLiteral(": ") + naam + QStringLiteral(" is not visible"));
            return w;
        };
        if (werkwoord == QLatin1String("start")) test::click(zichtbaar(QStringLiteral("cmdStart")));
        else if (werkwoord == QLatin1String("stop")) test::click(zichtbaar(QStringLiteral("Cmdstop")));
        else if (werkwoord == QLatin1String("controle")) test::click(zichtbaar(QStringLiteral("cmdcontrole")));
        else if (werkwoord == QLatin1String("open")) openVanMenu(f->objectName());
        else if (werkwoord == QLatin1String("klik")) test::click(zichtbaar(rest));
        else if (werkwoord == QLatin1String("probeer")) test::clickAt(zichtbaar(rest));
        else if (werkwoord == QLatin1String("typ")) QTest::keyClicks(f->txtuitkomst, actie.mid(4));
        else if (werkwoord == QLatin1String("sleep")) {
            QWidget* bron = zichtbaar(rest.section(QLatin1Char('>'), 0, 0).trimmed());
            const QString doel = rest.section(QLatin1Char('>'), 1).trimmed();
            // The two numbers are twips from the window's corner, converted with px and then
            // mapped to screen coordinates.
            if (doel.contains(QLatin1Char(',')))  // a place in twips
                test::dragToGlobal(bron, f->mapToGlobal(QPoint(px(doel.section(QLatin1Char(','), 0, 0).toInt()),
                                                               px(doel.section(QLatin1Char(','), 1).toInt()))));
            else test::drag(bron, test::control(f, doel));
        } else test::fail(QStringLiteral("unknown action ") + actie);
    }
}

// Uses the same button order as acties, so both pick the same step button.
Button* stapVoor(frmWissel* f) {
    auto* t = qobject_cast<frmWisselTE*>(f);
    for (Button* b : {t ? t->cmdrestEen : nullptr, t ? t->cmdbijEen : nullptr, f->cmdrestT, f->cmdbijTien})
        if (b && !b->isHidden()) return b;
    return nullptr;
}

// Each round presses the first shown step button, else the hundred exchange block, else
// (tens-and-ones windows only) the ten exchange block. It stops once controle shows and fails
// after 12 rounds. Captions are recorded only for step buttons, as in "- 50, - 30, - 4, - 4".
void speelNormaal(frmWissel* f, QStringList* knoppen) {
    auto* t = qobject_cast<frmWisselTE*>(f);
    for (int stap = 0; stap < 12; ++stap) {
        if (!f->cmdcontrole->isHidden()) return;
        if (Button* knop = stapVoor(f)) {
            if (knoppen) *knoppen << knop->Caption();
            test::click(knop);
        } else if (!f->img100H[0]->isHidden()) {
            test::click(f->img100H[0]);
        } else if (t && !f->img10T[0]->isHidden()) {
            test::click(f->img10T[0]);
        } else {
            test::fail(f->objectName() + QStringLiteral(": nothing to press on the way to the answer"));
        }
    }
    test::fail(f->objectName() + QStringLiteral(": the answer did not open"));
}

namespace {

// Shown slots 1 to 10 are written as runs: slots 1, 2, 3 and 5 give "1-3 5". A shown slot 0 adds
// "X", and nothing shown gives "-".
QString reeks(const frmWissel::Blokken& a) {
    QStringList delen;
    for (int i = 1; i <= 10;) {
        if (!a[size_t(i)] || a[size_t(i)]->isHidden()) {
            ++i;
            continue;
        }
        int j = i;
        while (j < 10 && a[size_t(j + 1)] && !a[size_t(j + 1)]->isHidden()) ++j;
        delen << (i == j ? QString::number(i) : QStringLiteral("%1-%2").arg(i).arg(j));
        i = j + 1;
    }
    if (a[0] && !a[0]->isHidden()) delen << QStringLiteral("X");
    return delen.isEmpty() ? QStringLiteral("-") : delen.join(QLatin1Char(' '));
}

// Empty captions become "_" so that blanks keep their place in the joined text, as in "354 - 88 =
// _ - _ =".
QString leeg(const QString& s) { return s.isEmpty() ? QStringLiteral("_") : s; }

}  // namespace

QString blokken(frmWissel* f) {
    QString s = QStringLiteral("H %1, T %2, bijT %3").arg(reeks(f->img100H), reeks(f->img10T), reeks(f->imgbijT));
    auto* t = qobject_cast<frmWisselTE*>(f);
    if (t) s += QStringLiteral(", E %1, bijE %2").arg(reeks(t->img1E), reeks(t->imgbijE));
    if (!f->lijnpijl1->isHidden()) s += QStringLiteral(", pijl");
    if (t && !t->lijnpijlE1->isHidden()) s += QStringLiteral(", pijlE");
    return s;
}

// Columns use the same code as board keys: 0 hidden, + enabled, - disabled. bijE reads only
// whether Shape5 is hidden.
QString kolommen(frmWissel* f) {
    auto k = [](const Label* l) {
        return l->isHidden() ? QStringLiteral("0") : l->isEnabled() ? QStringLiteral("+") : QStringLiteral("-");
    };
    QString s = QStringLiteral("H%1 T%2 bijT%3").arg(k(f->lblH), k(f->lblT), k(f->lblbijT));
    if (auto* t = qobject_cast<frmWisselTE*>(f))
        s += QStringLiteral(" E%1 bijE%2")
                 .arg(k(t->lblEent ? t->lblEent : t->lblshape2), t->Shape5->isHidden() ? "0" : "+");
    return s;
}

QString som(frmWissel* f) {
    QStringList s;
    for (const Label* l :
         {f->lblgetal1, f->lblmin, f->lblgetal2, f->lblgelijk, f->lblgetal2b, f->lblmin2, f->lblgetal2c, f->lblgelijk2})
        s << leeg(l->Caption());
    return s.join(QLatin1Char(' '));
}

// Shows the box's text in brackets, then " dicht" when it is disabled and " focus" when it holds
// application focus.
QString vak(frmWissel* f) {
    QString s = QStringLiteral("[%1]").arg(f->txtuitkomst->text());
    if (!f->txtuitkomst->isEnabled()) s += QStringLiteral(" dicht");
    if (QApplication::focusWidget() == f->txtuitkomst) s += QStringLiteral(" focus");
    return s;
}

QString knoppen(frmWissel* f) {
    QStringList s;
    auto* t = qobject_cast<frmWisselTE*>(f);
    for (const Button* b : {t ? t->cmdrestEen : nullptr, t ? t->cmdbijEen : nullptr, f->cmdrestT, f->cmdbijTien})
        if (b && !b->isHidden()) s << QStringLiteral("%1 '%2'").arg(b->objectName(), b->Caption());
    for (const Button* b : {f->cmdcontrole, f->cmdStart, f->Cmdstop})
        if (!b->isHidden()) s << b->objectName();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString tag(frmWissel* f) {
    QStringList s;
    // Tens-only: H lies in front of T; tens and ones: E, T, H from the front.
    auto* t = qobject_cast<frmWisselTE*>(f);
    const std::vector<const Label*> tags = t ? std::vector<const Label*>{t->lbl1tje, f->lbl10tje, f->lbl100tje}
                                             : std::vector<const Label*>{f->lbl100tje, f->lbl10tje};
    for (const Label* l : tags)
        if (!l->isHidden()) s << l->Caption();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString werk(frmWissel* f) {
    QStringList s;
    for (const Label* l : {f->lblHbij, f->lblHerbij, f->Lbltotaal}) s << leeg(l->Caption());
    if (auto* t = qobject_cast<frmWisselTE*>(f))
        for (const Label* l : {t->lblEbij, t->lblEtot, t->lblsom}) s << leeg(l->Caption());
    return s.join(QStringLiteral(" | "));
}

QString poppen(frmWissel* f) {
    QStringList s;
    for (const Picture* p : f->imgpop)
        if (!p->isHidden()) s << p->objectName();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

// The self-check runs first, so any complaint fails before the fields are compared. velden and
// namen are paired by index and must be kept in the same order. QFAIL returns at the first
// mismatch, with CR LF written out so the message stays on one line.
void vergelijk(frmWissel* f, const Stand& v, const QString& na) {
    const std::pair<const std::optional<QString>*, QString> velden[] = {
        {&v.blokken, blokken(f)}, {&v.kolommen, kolommen(f)}, {&v.som, som(f)},   {&v.vak, vak(f)},
        {&v.knoppen, knoppen(f)}, {&v.tag, tag(f)},           {&v.werk, werk(f)}, {&v.uitleg, f->lbluitleg->Caption()},
    };
    const char* namen[] = {"blokken", "kolommen", "som", "vak", "knoppen", "tag", "werk", "uitleg"};
    if (const QString fout = f->zelfcontrole(); !fout.isEmpty())
        QFAIL(qPrintable(QStringLiteral("after '%1', the window's self-check: %2").arg(na, fout)));
    for (size_t i = 0; i < std::size(velden); ++i) {
        if (!velden[i].first->has_value()) continue;
        const QString& verwacht = **velden[i].first;
        const QString& echt = velden[i].second;
        if (echt != verwacht) {
            QFAIL(qPrintable(QStringLiteral("after '%1', %2:\n   actual: \"%3\"\n expected: \"%4\"")
                                 .arg(na, QString::fromLatin1(namen[i]), echt, verwacht)
                                 .replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"))));
        }
    }
}

// The row's values go in the order venster, trek, stappen, so the data function must add its
// columns in that order and with these types.
void voorbeeld(const char* naam, const QString& venster, std::vector<float> trek, Stappen stappen) {
    QTest::newRow(naam) << venster << trek << stappen;
}

}  // namespace wisseltest
