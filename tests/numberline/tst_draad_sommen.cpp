// The sums of the number-line windows without a window: every pair of digits and every tens and
// hundreds digit with scripted values, the redraw of pairs that do not cross a ten, the worked
// examples, and many draws from the program's own generator.
#include "numberline/sommen.h"
#include "support/testsupport.h"

#include <QtTest>
#include <map>

using namespace zolp;
using namespace zolp::draad;

Q_DECLARE_METATYPE(zolp::draad::Familie)

namespace {

// A scripted source that also writes down what was asked of it: "R" for a reseed, "d" for a value.
class Opname : public RandomSource {
public:
    explicit Opname(std::vector<float> waarden) : script_(std::move(waarden)) {}
    void reseed() override { log += QLatin1Char('R'); }
    float next() override {
        log += QLatin1Char('d');
        return script_.next();
    }
    QString log;
    size_t over() const { return script_.left(); }

private:
    test::ScriptedRandom script_;
};

float cijfer(int d, int n, int k) { return test::digit(d, n, k); }

// The draw asks for the hundreds digit, the tens digit (1 to 8), then the pair (1 to 9 each).
std::vector<float> script(Familie f, int h, int t, int e, int g2) {
    std::vector<float> v;
    if (f == Familie::Driecijferig) v.push_back(cijfer(h, 8, 1));
    if (f != Familie::Tot20) v.push_back(cijfer(t, 8, 1));
    v.push_back(cijfer(e, 9, 1));
    v.push_back(cijfer(g2, 9, 1));
    return v;
}

struct Venster {
    const char* naam;
    Familie familie;
    bool optellen;
};
const Venster zes[] = {
    {"frmzolpdraad", Familie::Tot20, true},          {"frmzolpdraadmin", Familie::Tot20, false},
    {"frmzolpdraad2b", Familie::Tweecijferig, true}, {"frmzolpdraad2minb", Familie::Tweecijferig, false},
    {"frmzolpdraad2", Familie::Driecijferig, true},  {"frmzolpdraad2min", Familie::Driecijferig, false},
};

void vensters() {
    QTest::addColumn<Familie>("familie");
    QTest::addColumn<bool>("optellen");
    for (const Venster& v : zes) QTest::newRow(v.naam) << v.familie << v.optellen;
}

// What must hold of every sum a window shows, written as the child sees it on the wire: the bird
// goes from the first number to the ten and on to the result, one hop on each side of position 10.
// Returns an empty string when everything holds, otherwise what does not.
QString fout(const Som& s, Familie f, bool plus) {
    const Getallen g = getallen(s, f, plus);
    const int basis = lijnBasis(s, f);
    QStringList fouten;
    auto eis = [&](bool ok, const char* wat) {
        if (!ok) fouten << QString::fromLatin1(wat);
    };
    eis(s.som == s.getal1 + s.getal2, "som = getal1 + getal2");
    eis(s.getal2 >= 2 && s.getal2 <= 9, "getal2 from 2 to 9");
    eis(basis % 10 == 0, "the line starts at a ten");
    eis(g.eerste == (plus ? s.getal1 : s.som) && g.tweede == s.getal2, "the first and second number");
    eis(g.uitkomst == (plus ? g.eerste + g.tweede : g.eerste - g.tweede), "the result");
    eis(basis + g.start == g.eerste, "the bird starts on the first number");
    eis(basis + g.eind == g.uitkomst, "the bird ends on the result");
    auto opDeDraad = [](int p) { return (p >= 2 && p <= 9) || (p >= 11 && p <= 18); };
    eis(opDeDraad(g.start) && opDeDraad(g.eind), "start and end between 2 and 9 or 11 and 18");
    eis(plus ? g.start < 10 && g.eind > 10 : g.start > 10 && g.eind < 10, "the hops cross position 10");
    eis(g.naarTien == std::abs(10 - g.start) && g.rest == std::abs(g.eind - 10), "the hops' lengths");
    eis(g.naarTien >= 1 && g.naarTien <= 8 && g.rest >= 1 && g.rest <= 8, "both hops from 1 to 8");
    eis(g.naarTien + g.rest == g.tweede, "the two hops make the second number");
    switch (f) {
    case Familie::Tot20:
        eis(s.getal1 >= 2 && s.getal1 <= 9 && basis == 0, "within 20: getal1 from 2 to 9");
        eis(s.tot10 == g.naarTien, "tot10 is the hop to the ten");
        break;
    case Familie::Tweecijferig:
        eis(s.getal1 >= 12 && s.getal1 <= 89 && basis + 20 <= 100, "two-digit: getal1 from 12 to 89");
        eis(basis == s.tientallen && s.tientallen == 10 * s.tiental, "two-digit: the line base");
        break;
    case Familie::Driecijferig:
        eis(s.getal1 >= 112 && s.getal1 <= 889 && basis + 20 <= 900, "three-digit: getal1 from 112 to 889");
        eis(basis == s.honderdtallen + s.tientallen && s.honderdtallen == 100 * s.honderdtal,
            "three-digit: the line base");
        eis(s.tiental >= 1 && s.tiental <= 8, "three-digit: the tens digit neither 0 nor 9");
        break;
    }
    if (f != Familie::Tot20) {
        eis(s.getal1 % 10 == s.eenheid && s.plaats == s.eenheid + s.getal2 && s.aanvulling == 10 - s.eenheid,
            "eenheid, plaats and aanvulling");
    }
    return fouten.join(QStringLiteral(", "));
}

}  // namespace

class tst_draad_sommen : public QObject {
    Q_OBJECT

private slots:
    // Every tens and hundreds digit and every pair, scripted: a pair that crosses the ten is kept,
    // one that does not is drawn again (both digits) while the tens and hundreds stay. The source is
    // reseeded once, before the first digit.
    void wholeSpace_data() { vensters(); }
    void wholeSpace() {
        QFETCH(Familie, familie);
        QFETCH(bool, optellen);
        const int hMax = familie == Familie::Driecijferig ? 8 : 1;
        const int tMax = familie == Familie::Tot20 ? 1 : 8;
        int gehouden = 0;
        for (int h = 1; h <= hMax; ++h) {
            for (int t = 1; t <= tMax; ++t) {
                for (int e = 1; e <= 9; ++e) {
                    for (int g2 = 1; g2 <= 9; ++g2) {
                        const bool over = e + g2 >= 11;
                        std::vector<float> v = script(familie, h, t, e, g2);
                        if (!over) v.insert(v.end(), {cijfer(9, 9, 1), cijfer(4, 9, 1)});  // redrawn: 9 and 4
                        Opname bron(v);
                        const Som s = trekSom(bron, familie, optellen);
                        const QString waar = QStringLiteral("h %1 t %2 pair %3 %4").arg(h).arg(t).arg(e).arg(g2);
                        QVERIFY2(bron.over() == 0, qPrintable(waar + QStringLiteral(": values left")));
                        QCOMPARE(bron.log.left(1), QStringLiteral("R"));
                        QCOMPARE(bron.log.count(QLatin1Char('R')), 1);
                        const int eenheid = familie == Familie::Tot20 ? s.getal1 : s.eenheid;
                        QCOMPARE(eenheid, over ? e : 9);
                        QCOMPARE(s.getal2, over ? g2 : 4);
                        if (familie != Familie::Tot20) QCOMPARE(s.tiental, t);
                        if (familie == Familie::Driecijferig) QCOMPARE(s.honderdtal, h);
                        const QString f = fout(s, familie, optellen);
                        QVERIFY2(f.isEmpty(), qPrintable(waar + QStringLiteral(": ") + f));
                        gehouden += over;
                    }
                }
            }
        }
        QCOMPARE(gehouden, 36 * hMax * tMax);
    }

    // The worked examples: the sum line at the end and the three places of the bird.
    void workedExamples_data() {
        QTest::addColumn<Familie>("familie");
        QTest::addColumn<bool>("optellen");
        QTest::addColumn<std::vector<int>>("getrokken");  // hundreds, tens, ones of getal1, getal2
        QTest::addColumn<QString>("somlijn");
        QTest::addColumn<std::vector<int>>("vogel");  // start, ten, end
        QTest::addColumn<int>("basis");
        QTest::newRow("frmzolpdraad") << Familie::Tot20 << true << std::vector<int>{0, 0, 7, 5}
                                      << "7 + 5 = 7 + 3 + 2 = 12" << std::vector<int>{7, 10, 12} << 0;
        QTest::newRow("frmzolpdraadmin") << Familie::Tot20 << false << std::vector<int>{0, 0, 4, 8}
                                         << "12 - 8 = 12 - 2 - 6 = 4" << std::vector<int>{12, 10, 4} << 0;
        QTest::newRow("frmzolpdraad2b") << Familie::Tweecijferig << true << std::vector<int>{0, 4, 7, 6}
                                        << "47 + 6 = 47 + 3 + 3 = 53" << std::vector<int>{7, 10, 13} << 40;
        QTest::newRow("frmzolpdraad2minb") << Familie::Tweecijferig << false << std::vector<int>{0, 6, 5, 8}
                                           << "73 - 8 = 73 - 3 - 5 = 65" << std::vector<int>{13, 10, 5} << 60;
        QTest::newRow("frmzolpdraad2") << Familie::Driecijferig << true << std::vector<int>{3, 4, 8, 5}
                                       << "348 + 5 = 348 + 2 + 3 = 353" << std::vector<int>{8, 10, 13} << 340;
        QTest::newRow("frmzolpdraad2min") << Familie::Driecijferig << false << std::vector<int>{7, 2, 6, 9}
                                          << "735 - 9 = 735 - 5 - 4 = 726" << std::vector<int>{15, 10, 6} << 720;
    }
    void workedExamples() {
        QFETCH(Familie, familie);
        QFETCH(bool, optellen);
        QFETCH(std::vector<int>, getrokken);
        QFETCH(QString, somlijn);
        QFETCH(std::vector<int>, vogel);
        QFETCH(int, basis);
        Opname bron(script(familie, getrokken[0], getrokken[1], getrokken[2], getrokken[3]));
        const Som s = trekSom(bron, familie, optellen);
        const Getallen g = getallen(s, familie, optellen);
        const QString op = optellen ? QStringLiteral("+") : QStringLiteral("-");
        QCOMPARE(QStringLiteral("%1 %2 %3 = %1 %2 %4 %2 %5 = %6")
                     .arg(g.eerste)
                     .arg(op)
                     .arg(g.tweede)
                     .arg(g.naarTien)
                     .arg(g.rest)
                     .arg(g.uitkomst),
                 somlijn);
        QCOMPARE((std::vector<int>{g.start, 10, g.eind}), vogel);
        QCOMPARE(lijnBasis(s, familie), basis);
    }

    // The extremes within 20: 2 + 9, 9 + 2 and 9 + 9, and the same pairs taken away.
    void extremesWithinTwenty_data() {
        QTest::addColumn<bool>("optellen");
        QTest::addColumn<int>("getal1");
        QTest::addColumn<int>("getal2");
        QTest::addColumn<QString>("somlijn");
        QTest::newRow("2 + 9") << true << 2 << 9 << "2 + 9 = 2 + 8 + 1 = 11";
        QTest::newRow("9 + 2") << true << 9 << 2 << "9 + 2 = 9 + 1 + 1 = 11";
        QTest::newRow("9 + 9") << true << 9 << 9 << "9 + 9 = 9 + 1 + 8 = 18";
        QTest::newRow("11 - 9") << false << 2 << 9 << "11 - 9 = 11 - 1 - 8 = 2";
        QTest::newRow("11 - 2") << false << 9 << 2 << "11 - 2 = 11 - 1 - 1 = 9";
        QTest::newRow("18 - 9") << false << 9 << 9 << "18 - 9 = 18 - 8 - 1 = 9";
    }
    void extremesWithinTwenty() {
        QFETCH(bool, optellen);
        QFETCH(int, getal1);
        QFETCH(int, getal2);
        QFETCH(QString, somlijn);
        Opname bron(script(Familie::Tot20, 0, 0, getal1, getal2));
        const Getallen g = getallen(trekSom(bron, Familie::Tot20, optellen), Familie::Tot20, optellen);
        const QString op = optellen ? QStringLiteral("+") : QStringLiteral("-");
        QCOMPARE(QStringLiteral("%1 %2 %3 = %1 %2 %4 %2 %5 = %6")
                     .arg(g.eerste)
                     .arg(op)
                     .arg(g.tweede)
                     .arg(g.naarTien)
                     .arg(g.rest)
                     .arg(g.uitkomst),
                 somlijn);
    }

    // Many draws from the program's own generator: every sum holds, every one of the 36 pairs
    // comes up about equally often, and so does every tens and hundreds digit.
    void realDraws_data() { vensters(); }
    void realDraws() {
        QFETCH(Familie, familie);
        QFETCH(bool, optellen);
        setRandomSource(nullptr);
        constexpr int N = 36000;
        std::map<std::pair<int, int>, int> paren;
        std::map<int, int> tientallen, honderdtallen;
        for (int i = 0; i < N; ++i) {
            const Som s = trekSom(randomSource(), familie, optellen);
            const QString f = fout(s, familie, optellen);
            QVERIFY2(f.isEmpty(), qPrintable(f));
            ++paren[{familie == Familie::Tot20 ? s.getal1 : s.eenheid, s.getal2}];
            if (familie != Familie::Tot20) ++tientallen[s.tiental];
            if (familie == Familie::Driecijferig) ++honderdtallen[s.honderdtal];
        }
        QCOMPARE(int(paren.size()), 36);
        for (const auto& [paar, n] : paren) {
            QVERIFY(paar.first + paar.second >= 11);
            QVERIFY2(n > N / 36 * 3 / 4 && n < N / 36 * 5 / 4, qPrintable(QString::number(n)));
        }
        for (const auto* m : {&tientallen, &honderdtallen}) {
            if (m->empty()) continue;
            QCOMPARE(int(m->size()), 8);
            QCOMPARE(m->begin()->first, 1);
            for (const auto& [cijfer, n] : *m)
                QVERIFY2(n > N / 8 * 9 / 10 && n < N / 8 * 11 / 10, qPrintable(QString::number(n)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_draad_sommen)
#include "tst_draad_sommen.moc"
