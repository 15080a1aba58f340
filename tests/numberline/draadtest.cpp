/*
 * Shared helpers for the number-line window tests: registering the windows, the six windows as
 * data rows, opening a window through the main menu's buttons, building the values a draw
 * consumes, replaying a child's clicks, and turning the board into short texts. Each reader builds
 * its text only from what is visible, so two boards compare equal exactly when the child would see
 * the same thing. vergelijk then puts these texts next to a Stand, field by field, after the
 * window's own self-check.
 */
#include "draadtest.h"

#include "numberline/register.h"
#include "shell/frmbasis.h"
#include "shell/register.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;

namespace draadtest {

void registreer() {
    registerShellForms();
    registerNumberlineForms();
}

void vensters() {
    QTest::addColumn<QString>("venster");
    // The row name and the "venster" value are the same string, so a failing row is named after
    // its window.
    for (const char* v : {"frmzolpdraad", "frmzolpdraadmin", "frmzolpdraad2b", "frmzolpdraad2minb", "frmzolpdraad2",
                          "frmzolpdraad2min"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

// Only the two windows whose names lack the "2" count within 20.
bool binnen20(const QString& v) { return v == QLatin1String("frmzolpdraad") || v == QLatin1String("frmzolpdraadmin"); }

// Every subtraction window has "min" in its name, so its absence means addition.
bool optellen(const QString& v) { return !v.contains(QLatin1String("min")); }

frmDraad* openVanMenu(const QString& naam) {
    Form* menu = Forms::byName(QStringLiteral("frmbasis"));
    menu->Show();
    bool geklikt = false;
    for (const frmbasis::MenuButton& m : frmbasis::menuButtons) {
        // The first button whose target equals naam is clicked; later matches are ignored.
        if (QString::fromLatin1(m.target) != naam) continue;
        test::click(test::control(menu, QString::fromLatin1(m.name)));
        geklikt = true;
        break;
    }
    if (!geklikt) test::fail(QStringLiteral("no menu button opens ") + naam);
    // The window must already exist and be visible after the click; a button that does nothing
    // fails here.
    auto* f = qobject_cast<frmDraad*>(Forms::existing(naam));
    if (!f || !f->isVisible()) test::fail(naam + QStringLiteral(" did not open from the main menu"));
    return f;
}

std::vector<float> trek(const QString& venster, int honderdtal, int tiental, int eenheid, int getal2) {
    std::vector<float> v;
    // Only the three-digit windows (frmzolpdraad2, frmzolpdraad2min) take a hundreds digit; the
    // "b" windows are two-digit. Example: trek("frmzolpdraad2b", 3, 4, 7, 6) drops the 3 and gives
    // the digits for 4, 7 and 6.
    if (venster.startsWith(QLatin1String("frmzolpdraad2")) && !venster.endsWith(QLatin1Char('b')))
        v.push_back(test::digit(honderdtal, 8, 1));
    if (!binnen20(venster)) v.push_back(test::digit(tiental, 8, 1));
    v.push_back(test::digit(eenheid, 9, 1));
    v.push_back(test::digit(getal2, 9, 1));
    return v;
}

void speel(frmDraad* f, const QString& acties) {
    // "start; naar10" yields "start" and "naar10" after trimming; empty parts from a trailing ';'
    // are skipped.
    for (const QString& a : acties.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString actie = a.trimmed();
        auto knop = [&](const char* naam) -> QWidget* {
            QWidget* w = test::control(f, QString::fromLatin1(naam));
            // A hidden button fails the step instead of being clicked silently.
            if (w->isHidden())
                test::fail(actie + QStringLiteral(": ") + QLatin1String(naam) + QStringLiteral(" is hidden"));
            return w;
        };
        if (actie == QLatin1String("start")) test::click(knop("cmdStart"));
        else if (actie == QLatin1String("naar10")) test::click(knop("cmdnaar10"));
        else if (actie == QLatin1String("verder")) test::click(knop("cmdverder"));
        else if (actie == QLatin1String("stop")) test::click(knop("cmdstop2"));
        else if (actie == QLatin1String("open")) openVanMenu(f->objectName());
        else test::fail(QStringLiteral("unknown action ") + actie);
    }
}

namespace {
// An empty caption still takes a slot, so "_ _ _ _" shows four blank labels.
QString leeg(const QString& s) { return s.isEmpty() ? QStringLiteral("_") : s; }

// Joins the indices where telt holds; with only 10 and 13 true the result is "10 13".
QString posities(const std::array<QWidget*, frmDraad::Plaatsen>& ws, const std::function<bool(QWidget*)>& telt) {
    QStringList s;
    for (int p = 0; p < frmDraad::Plaatsen; ++p)
        if (telt(ws[size_t(p)])) s << QString::number(p);
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}
}  // namespace

QString som(frmDraad* f) {
    QStringList s;
    // The labels are read in this fixed left-to-right order; hidden ones are skipped.
    for (const Label* l : {f->lblmult1, f->lblplus, f->lblmult2, f->lblgelijk, f->lblgetal1b, f->lblplus2,
                           f->lblgetal2b, f->lblplus3, f->lblgetal2c, f->lblgelijk2, f->lbluitkomst})
        if (!l->isHidden()) s << leeg(l->Caption());
    return s.join(QLatin1Char(' '));
}

QString splitsing(frmDraad* f) {
    QStringList s;
    if (!f->lnetot10->isHidden()) s << QStringLiteral("/");
    if (!f->lbltot10b->isHidden()) s << QStringLiteral("[%1]").arg(leeg(f->lbltot10b->Caption()));
    if (!f->lblverder10b->isHidden()) s << QStringLiteral("[%1]").arg(leeg(f->lblverder10b->Caption()));
    if (!f->lneverder10->isHidden()) s << QStringLiteral("\\");
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString stippen(frmDraad* f) {
    QStringList s;
    // Entries of shpstip can be null and are skipped.
    for (const Shape* stip : f->shpstip)
        if (stip && !stip->isHidden()) s << stip->objectName();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString groen(frmDraad* f) {
    std::array<QWidget*, frmDraad::Plaatsen> ws;
    for (int p = 0; p < frmDraad::Plaatsen; ++p) ws[size_t(p)] = f->Shpdraad[size_t(p)];
    return posities(ws, [](QWidget* w) {
        const quint32 kleur = static_cast<Shape*>(w)->FillColor();
        // Any fill other than green or grey fails, so a wrong colour is not read as grey.
        if (kleur != 0x0000FF00u && kleur != 0x00C0C0C0u)
            test::fail(w->objectName() + QStringLiteral(" is neither green nor grey"));
        return kleur == 0x0000FF00u;
    });
}

QString vogel(frmDraad* f) {
    std::array<QWidget*, frmDraad::Plaatsen> ws;
    for (int p = 0; p < frmDraad::Plaatsen; ++p) ws[size_t(p)] = f->imghum[size_t(p)];
    return posities(ws, [](QWidget* w) { return !w->isHidden(); });
}

QString getallen(frmDraad* f) {
    QStringList s;
    bool telt = true;
    for (int p = 0; p < frmDraad::Plaatsen; ++p) {
        const Label* l = f->getalLabel[size_t(p)];
        if (l->isHidden()) test::fail(l->objectName() + QStringLiteral(" is hidden"));
        s << l->Caption();
        bool ok = false;
        // Each caption must parse and equal the first plus its position. With 40 first, position 3
        // must read 43; an empty first caption parses to nothing, so the run is never reported.
        telt = telt && l->Caption().toInt(&ok) == s.first().toInt() + p && ok;
    }
    if (telt) return s.first() + QStringLiteral("..") + s.last();
    // Only when every caption is empty.
    if (s.join(QString()).isEmpty()) return QStringLiteral("leeg");
    return s.join(QLatin1Char(' '));
}

QString knoppen(frmDraad* f) {
    QStringList s;
    for (const Button* b : {f->cmdStart, f->cmdnaar10, f->cmdverder, f->cmdstop2})
        if (!b->isHidden()) s << b->objectName();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString focus() {
    // Application-wide focus, not limited to f.
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("-");
}

void vergelijk(frmDraad* f, const Stand& v, const QString& na) {
    auto kijk = [&](const char* wat, const std::optional<QString>& verwacht, const QString& echt) {
        // After the first mismatch in a test, the later fields are no longer compared, so only
        // that one is reported.
        if (!verwacht || QTest::currentTestFailed()) return;
        if (echt != *verwacht)
            QTest::qFail(
                qPrintable(
                    QStringLiteral("after '%1', %2: '%3', expected '%4'").arg(na, QLatin1String(wat), echt, *verwacht)),
                __FILE__, __LINE__);
    };
    kijk("sum line", v.som, som(f));
    kijk("split", v.splitsing, splitsing(f));
    kijk("placeholder dots", v.stippen, stippen(f));
    kijk("green dots", v.groen, groen(f));
    kijk("bird", v.vogel, vogel(f));
    kijk("number labels", v.getallen, getallen(f));
    kijk("buttons", v.knoppen, knoppen(f));
    kijk("focus", v.focus, focus());
    // The self-check must return an empty string.
    kijk("self-check", QString(), f->zelfcontrole());
}

}  // namespace draadtest
