#include "wisseltest.h"

#include "common/units.h"
#include "exchange/register.h"
#include "shell/frmbasis.h"
#include "shell/register.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;

namespace wisseltest {

void registreer() {
    registerShellForms();
    registerExchangeForms();
}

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

std::vector<float> somTbij(int h, int t1, int t2, int pop) {
    return {test::digit(h, 8, 1), test::digit(t1, 9, 1), test::digit(t2, 9, 1), test::digit(pop, 8, 0)};
}
std::vector<float> somTbij2(int t1, int t2, int pop) {
    return {test::digit(t1, 9, 1), test::digit(t2, 9, 1), test::digit(pop, 8, 0)};
}
std::vector<float> somTaf(int h, int t1, int t2, int pop) { return somTbij(h, t1, t2, pop); }
std::vector<float> somTaf2(int t1, int t2, int pop) { return somTbij2(t1, t2, pop); }

std::vector<float> som(const QString& venster, int h, int t1, int t2, int pop) {
    if (venster == QLatin1String("frmTbij2") || venster == QLatin1String("frmTaf2")) return somTbij2(t1, t2, pop);
    return somTbij(h, t1, t2, pop);
}

void speel(frmWissel* f, const QString& acties) {
    for (const QString& a : acties.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString actie = a.trimmed();
        const QString werkwoord = actie.section(QLatin1Char(' '), 0, 0);
        const QString rest = actie.section(QLatin1Char(' '), 1);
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
            if (doel.contains(QLatin1Char(',')))  // a place in twips
                test::dragToGlobal(bron, f->mapToGlobal(QPoint(px(doel.section(QLatin1Char(','), 0, 0).toInt()),
                                                               px(doel.section(QLatin1Char(','), 1).toInt()))));
            else test::drag(bron, test::control(f, doel));
        } else test::fail(QStringLiteral("unknown action ") + actie);
    }
}

namespace {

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

QString leeg(const QString& s) { return s.isEmpty() ? QStringLiteral("_") : s; }

}  // namespace

QString blokken(frmWissel* f) {
    QString s = QStringLiteral("H %1, T %2, bijT %3").arg(reeks(f->img100H), reeks(f->img10T), reeks(f->imgbijT));
    if (!f->lijnpijl1->isHidden()) s += QStringLiteral(", pijl");
    return s;
}

QString kolommen(frmWissel* f) {
    auto k = [](const Label* l) {
        return l->isHidden() ? QStringLiteral("0") : l->isEnabled() ? QStringLiteral("+") : QStringLiteral("-");
    };
    return QStringLiteral("H%1 T%2 bijT%3").arg(k(f->lblH), k(f->lblT), k(f->lblbijT));
}

QString som(frmWissel* f) {
    QStringList s;
    for (const Label* l :
         {f->lblgetal1, f->lblmin, f->lblgetal2, f->lblgelijk, f->lblgetal2b, f->lblmin2, f->lblgetal2c, f->lblgelijk2})
        s << leeg(l->Caption());
    return s.join(QLatin1Char(' '));
}

QString vak(frmWissel* f) {
    QString s = QStringLiteral("[%1]").arg(f->txtuitkomst->text());
    if (!f->txtuitkomst->isEnabled()) s += QStringLiteral(" dicht");
    if (QApplication::focusWidget() == f->txtuitkomst) s += QStringLiteral(" focus");
    return s;
}

QString knoppen(frmWissel* f) {
    QStringList s;
    for (const Button* b : {f->cmdrestEen, f->cmdbijEen, f->cmdrestT, f->cmdbijTien})
        if (b && !b->isHidden()) s << QStringLiteral("%1 '%2'").arg(b->objectName(), b->Caption());
    for (const Button* b : {f->cmdcontrole, f->cmdStart, f->Cmdstop})
        if (!b->isHidden()) s << b->objectName();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString tag(frmWissel* f) {
    QStringList s;
    // Tens-only: H lies in front of T.
    for (const Label* l : {f->lbl1tje, f->lbl100tje, f->lbl10tje})
        if (l && !l->isHidden()) s << l->Caption();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

QString werk(frmWissel* f) {
    return QStringLiteral("%1 | %2 | %3")
        .arg(leeg(f->lblHbij->Caption()), leeg(f->lblHerbij->Caption()), leeg(f->Lbltotaal->Caption()));
}

QString poppen(frmWissel* f) {
    QStringList s;
    for (const Picture* p : f->imgpop)
        if (!p->isHidden()) s << p->objectName();
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

void vergelijk(frmWissel* f, const Stand& v, const QString& na) {
    const std::pair<const std::optional<QString>*, QString> velden[] = {
        {&v.blokken, blokken(f)}, {&v.kolommen, kolommen(f)}, {&v.som, som(f)},   {&v.vak, vak(f)},
        {&v.knoppen, knoppen(f)}, {&v.tag, tag(f)},           {&v.werk, werk(f)}, {&v.uitleg, f->lbluitleg->Caption()},
    };
    const char* namen[] = {"blokken", "kolommen", "som", "vak", "knoppen", "tag", "werk", "uitleg"};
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

}  // namespace wisseltest
