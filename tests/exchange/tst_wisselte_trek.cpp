// The draws of the eight tens-and-ones windows: each draw alone over its whole input space and from
// the program's generator, frmTEaf's replacement of a failing pair, and a short pass of real sums
// through each window.
#include "exchange/sommen.h"
#include "exchange/vensters.h"
#include "wisseltest.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace zolp;
using namespace zolp::wissel;
using namespace wisseltest;

namespace {

using Voorwaarde = std::function<bool(int, int)>;

// How a window draws: the hundreds digit (fixed, or -1: drawn 1..8), the tens pair (drawn with its
// condition, or fixed), the ones pair, and the range of its answers.
struct Regel {
    const char* venster;
    SomTE (*trek)(RandomSource&);
    bool plus;
    int honderdtal;
    Voorwaarde tientallen;  // empty: the tens are fixed
    int t1, t2;             // the fixed tens
    Voorwaarde eenheden;
    int vanUitkomst, totUitkomst;
};

const Voorwaarde kruist = [](int a, int b) { return a + b >= 11; };
const Voorwaarde omlaag = [](int a, int b) { return a < b; };

const Regel regels[] = {
    {"frmTEbij", trekTEbij, true, -1, kruist, 0, 0, kruist, 221, 998},
    {"frmTEbij2", trekTEbij2, true, 0, kruist, 0, 0, kruist, 121, 198},
    {"frmTEbij2a", trekTEbij2a, true, 0, [](int a, int b) { return a + b <= 8; }, 0, 0, kruist, 31, 98},
    {"frmTEbij1", trekTEbij1, true, 0, {}, 0, 0, kruist, 11, 18},
    {"frmTEaf2", trekTEaf2, false, 1, omlaag, 0, 0, omlaag, 12, 89},
    {"frmTEafb", trekTEafb, false, 0, [](int a, int b) { return a > b; }, 0, 0, omlaag, 2, 79},
    {"frmTEaf1", trekTEaf1, false, 0, {}, 1, 0, omlaag, 2, 9},
};

// A pair that holds for every condition above but for the one given, to end a redraw with.
std::pair<int, int> goedPaar(const Voorwaarde& v) {
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            if (v(a, b)) return {a, b};
    return {0, 0};
}

// What every tens-and-ones sum must satisfy, whatever its window.
void klopt(const SomTE& s, bool plus, const QByteArray& wat) {
    QCOMPARE(s.getal1, 100 * s.honderdtal + 10 * s.tiental1 + s.eenheid1);
    QCOMPARE(s.getal2, 10 * s.tiental2 + s.eenheid2);
    QCOMPARE(s.uitkomst, plus ? s.getal1 + s.getal2 : s.getal1 - s.getal2);
    // The steps add up to the second number: to the hundred and the rest, to the ten and the rest.
    QCOMPARE(s.bijTien + 10 * s.restT, 10 * s.tiental2);
    QCOMPARE(s.bijEen + s.restE, s.eenheid2);
    // The amounts on the ones step buttons are never 0 or more than 8.
    QVERIFY2(s.bijEen >= 1 && s.bijEen <= 8 && s.restE >= 1 && s.restE <= 8, wat);
    // The step to the ten reaches a round ten.
    const int tot =
        plus ? s.getal1 + s.bijTien + 10 * s.restT + s.bijEen : s.getal1 - s.bijTien - 10 * s.restT - s.bijEen;
    QCOMPARE(tot % 10, 0);
    QCOMPARE(tot + (plus ? s.restE : -s.restE), s.uitkomst);
}

}  // namespace

class tst_wisselte_trek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // Every hundreds digit, every tens pair and every ones pair the window can draw. A pair that
    // breaks its condition is drawn again, and the script then gives a pair that holds; the draw
    // must take exactly the values scripted, keep the hundreds, and end inside the window's range.
    void drawOverItsWholeSpace_data() {
        QTest::addColumn<int>("regel");
        for (size_t i = 0; i < std::size(regels); ++i) QTest::newRow(regels[i].venster) << int(i);
    }
    void drawOverItsWholeSpace() {
        QFETCH(int, regel);
        const Regel& g = regels[regel];
        const std::vector<int> honderden =
            g.honderdtal < 0 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8} : std::vector<int>{g.honderdtal};
        std::vector<std::pair<int, int>> tienparen, eenparen;
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b) {
                if (g.tientallen) tienparen.push_back({a, b});
                eenparen.push_back({a, b});
            }
        if (!g.tientallen) tienparen.push_back({g.t1, g.t2});
        const auto goedT = g.tientallen ? goedPaar(g.tientallen) : std::pair(0, 0);
        const auto goedE = goedPaar(g.eenheden);

        std::set<std::pair<int, int>> tienGehouden, eenGehouden;
        int laagste = 100000, hoogste = -1;
        for (int h : honderden) {
            for (auto [t1, t2] : tienparen) {
                for (auto [e1, e2] : eenparen) {
                    std::vector<float> script;
                    if (g.honderdtal < 0) script.push_back(test::digit(h, 8, 1));
                    const bool tHoudt = !g.tientallen || g.tientallen(t1, t2);
                    if (g.tientallen) {
                        for (int d : {t1, t2}) script.push_back(test::digit(d, 9, 1));
                        if (!tHoudt)
                            for (int d : {goedT.first, goedT.second}) script.push_back(test::digit(d, 9, 1));
                    }
                    const bool eHoudt = g.eenheden(e1, e2);
                    for (int d : {e1, e2}) script.push_back(test::digit(d, 9, 1));
                    if (!eHoudt)
                        for (int d : {goedE.first, goedE.second}) script.push_back(test::digit(d, 9, 1));

                    test::ScriptedRandom r(script);
                    const SomTE s = g.trek(r);
                    const QByteArray wat = QByteArray(g.venster) + ": " + QByteArray::number(h) + " " +
                                           QByteArray::number(t1) + QByteArray::number(t2) + " " +
                                           QByteArray::number(e1) + QByteArray::number(e2);
                    QVERIFY2(r.left() == 0, wat);
                    QCOMPARE(s.honderdtal, h);
                    QCOMPARE(std::pair(s.tiental1, s.tiental2), tHoudt ? std::pair(t1, t2) : goedT);
                    QCOMPARE(std::pair(s.eenheid1, s.eenheid2), eHoudt ? std::pair(e1, e2) : goedE);
                    klopt(s, g.plus, wat);
                    if (QTest::currentTestFailed()) return;
                    if (tHoudt) tienGehouden.insert({t1, t2});
                    if (eHoudt) eenGehouden.insert({e1, e2});
                    laagste = qMin(laagste, s.uitkomst);
                    hoogste = qMax(hoogste, s.uitkomst);
                }
            }
        }
        // Each condition keeps the pairs it should and no others; the answers fill the range.
        if (g.tientallen) {
            int moet = 0;
            for (auto [a, b] : tienparen) moet += g.tientallen(a, b) ? 1 : 0;
            QCOMPARE(int(tienGehouden.size()), moet);
        }
        QCOMPARE(int(eenGehouden.size()), 36);
        QCOMPARE(laagste, g.vanUitkomst);
        QCOMPARE(hoogste, g.totUitkomst);
    }

    // frmTEaf draws each of its five digits once from 1 to 8. A tens pair that does not go down is
    // replaced by 5 and 8, a ones pair by 3 and 6, each on its own; the hundreds are never replaced.
    void frmTEafReplacesAFailingPair_data() {
        QTest::addColumn<QList<int>>("getrokken");  // h, t1, t2, e1, e2
        QTest::addColumn<QList<int>>("som");
        QTest::newRow("tens 6 and 6") << QList<int>{4, 6, 6, 2, 7} << QList<int>{4, 5, 8, 2, 7};
        QTest::newRow("tens 7 and 2") << QList<int>{3, 7, 2, 1, 5} << QList<int>{3, 5, 8, 1, 5};
        QTest::newRow("ones 4 and 4") << QList<int>{2, 1, 3, 4, 4} << QList<int>{2, 1, 3, 3, 6};
        QTest::newRow("ones 8 and 1") << QList<int>{8, 2, 7, 8, 1} << QList<int>{8, 2, 7, 3, 6};
        QTest::newRow("both, the hundreds kept") << QList<int>{1, 8, 8, 8, 8} << QList<int>{1, 5, 8, 3, 6};
        QTest::newRow("354 - 88: the tens replaced, the ones kept")
            << QList<int>{3, 7, 2, 4, 8} << QList<int>{3, 5, 8, 4, 8};
        QTest::newRow("neither") << QList<int>{5, 1, 8, 7, 8} << QList<int>{5, 1, 8, 7, 8};
    }
    void frmTEafReplacesAFailingPair() {
        QFETCH(QList<int>, getrokken);
        QFETCH(QList<int>, som);
        std::vector<float> script;
        for (int d : getrokken) script.push_back(test::digit(d, 8, 1));
        test::ScriptedRandom r(script);
        const SomTE s = trekTEaf(r);
        QCOMPARE(r.left(), size_t(0));
        QCOMPARE((QList<int>{s.honderdtal, s.tiental1, s.tiental2, s.eenheid1, s.eenheid2}), som);
        klopt(s, false, "frmTEaf");
    }

    // frmTEaf over its whole input space: 8^5 draws, none drawn again; about 37 sums in 64 have
    // the tens 5 and 8, and as many the ones 3 and 6.
    void frmTEafOverItsWholeSpace() {
        int vijfAcht = 0, drieZes = 0, laagste = 1000, hoogste = 0;
        for (int code = 0; code < 8 * 8 * 8 * 8 * 8; ++code) {
            int d[5], c = code;
            for (int& x : d) x = c % 8 + 1, c /= 8;
            std::vector<float> script;
            for (int x : d) script.push_back(test::digit(x, 8, 1));
            test::ScriptedRandom r(script);
            const SomTE s = trekTEaf(r);
            QCOMPARE(r.left(), size_t(0));
            QCOMPARE(s.honderdtal, d[0]);
            const bool tVervangen = d[1] >= d[2], eVervangen = d[3] >= d[4];
            QCOMPARE(std::pair(s.tiental1, s.tiental2), tVervangen ? std::pair(5, 8) : std::pair(d[1], d[2]));
            QCOMPARE(std::pair(s.eenheid1, s.eenheid2), eVervangen ? std::pair(3, 6) : std::pair(d[3], d[4]));
            klopt(s, false, "frmTEaf");
            if (QTest::currentTestFailed()) return;
            vijfAcht += (s.tiental1 == 5 && s.tiental2 == 8) ? 1 : 0;
            drieZes += (s.eenheid1 == 3 && s.eenheid2 == 6) ? 1 : 0;
            laagste = qMin(laagste, int(s.uitkomst));
            hoogste = qMax(hoogste, int(s.uitkomst));
        }
        QCOMPARE(vijfAcht, 37 * 8 * 64);
        QCOMPARE(drieZes, 37 * 8 * 64);
        QCOMPARE(laagste, 23);
        QCOMPARE(hoogste, 789);
    }

    // The program's own generator: the conditions hold and every allowed pair turns up.
    void realDraws_data() {
        QTest::addColumn<QString>("venster");
        for (const Venster& v : vensters)
            if (!isT(v)) QTest::newRow(v.naam) << QString::fromLatin1(v.naam);
    }
    void realDraws() {
        QFETCH(QString, venster);
        const Venster* v = std::find_if(std::begin(vensters), std::end(vensters),
                                        [&](const Venster& w) { return venster == QLatin1String(w.naam); });
        const TEDeel& deel = std::get<TEDeel>(v->deel);
        const bool plus = venster.startsWith(QLatin1String("frmTEbij"));
        std::set<std::pair<int, int>> tien, een;
        std::set<int> honderden;
        int vijfAcht = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            herzaai();
            const SomTE s = deel.trek(randomSource());
            klopt(s, plus, venster.toLatin1());
            if (QTest::currentTestFailed()) return;
            tien.insert({s.tiental1, s.tiental2});
            een.insert({s.eenheid1, s.eenheid2});
            honderden.insert(s.honderdtal);
            vijfAcht += (s.tiental1 == 5 && s.tiental2 == 8) ? 1 : 0;
        }
        QCOMPARE(int(een.size()), venster == QLatin1String("frmTEaf") ? 28 : 36);
        const std::map<QString, int> tienParen = {{"frmTEbij", 36}, {"frmTEbij2", 36}, {"frmTEbij2a", 28},
                                                  {"frmTEbij1", 1}, {"frmTEaf", 28},   {"frmTEaf2", 36},
                                                  {"frmTEafb", 36}, {"frmTEaf1", 1}};
        QCOMPARE(int(tien.size()), tienParen.at(venster));
        QCOMPARE(int(honderden.size()),
                 venster == QLatin1String("frmTEbij") || venster == QLatin1String("frmTEaf") ? 8 : 1);
        // frmTEaf: 37 in 64 sums have the tens 5 and 8 (4000 draws: 2312 expected).
        if (venster == QLatin1String("frmTEaf"))
            QVERIFY2(vijfAcht > 2150 && vijfAcht < 2470, QByteArray::number(vijfAcht));
    }

    // A few sums from the program's generator worked through each window end in "prima".
    void realSumsThroughTheWindow_data() { realDraws_data(); }
    void realSumsThroughTheWindow() {
        QFETCH(QString, venster);
        frmWissel* f = openVanMenu(venster);
        for (int i = 0; i < 3; ++i) {
            speel(f, QStringLiteral("start"));
            QCOMPARE(f->lblgetal1->Caption(), QString::number(f->getal1));
            QCOMPARE(f->lblgetal2->Caption(), QString::number(f->getal2));
            speelNormaal(f);
            speel(f, QStringLiteral("typ %1; controle").arg(f->uitkomst));
            QVERIFY(f->lblmemo->Caption().startsWith(QLatin1String("prima")));
            QCOMPARE(f->lblmemo->Caption().section(QLatin1String(" = "), -1), QString::number(f->uitkomst));
        }
    }

    // 354 - 88 in frmTEaf: drawn tens 7 and 2 give 5 and 8; the sum runs as any other.
    void frmTEafWithReplacedTens() {
        frmWissel* f = openVanMenu(QStringLiteral("frmTEaf"));
        test::scriptRandom(somTE("frmTEaf", 3, 7, 2, 4, 8));
        speel(f, QStringLiteral("start"));
        QCOMPARE(som(f), QStringLiteral("354 - 88 = _ - _ ="));
        QStringList knoppenOnderweg;
        speelNormaal(f, &knoppenOnderweg);
        QCOMPARE(knoppenOnderweg.join(QStringLiteral(", ")), QStringLiteral("- 50, - 30, - 4, - 4"));
        speel(f, QStringLiteral("typ 266; controle"));
        QCOMPARE(te(f)->lblsom->Caption(), QStringLiteral("270 - 4 = 266"));
    }
};

QTEST_MAIN(tst_wisselte_trek)
#include "tst_wisselte_trek.moc"
