// The random draws, the reading of typed answers and window centring: the arithmetic every
// exercise window relies on.
#include "common/datumtijd.h"
#include "common/form.h"
#include "common/random.h"
#include "common/services.h"
#include "support/testsupport.h"

#include <QtTest>
#include <cmath>
#include <set>

using namespace zolp;

class tst_helpers : public QObject {
    Q_OBJECT
private slots:
    // Each test starts and ends with resetWorld, so scripted random sources and shown windows do
    // not carry over between tests.
    void initTestCase() { test::initSuite(); }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // Each row draws from k to k + n - 1; "1..8" checks a range that is not the usual nine digits.
    void trekGetalStaysInItsRange_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::newRow("1..9") << 9 << 1;
        QTest::newRow("0..8") << 9 << 0;
        QTest::newRow("1..8") << 8 << 1;
    }
    void trekGetalStaysInItsRange() {
        QFETCH(int, n);
        QFETCH(int, k);
        // The extremes of r: 0 and the largest float below 1 must give k and k + n - 1.
        test::scriptRandom({0.0f, std::nextafter(1.0f, 0.0f)});
        QCOMPARE(trekGetal(n, k), k);
        QCOMPARE(trekGetal(n, k), k + n - 1);
        // The program's own generator over many draws: every value, none outside.
        setRandomSource(nullptr);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            // Reseeding before every draw also tests that herzaai leaves the range intact.
            herzaai();
            const int v = trekGetal(n, k);
            QVERIFY2(v >= k && v <= k + n - 1, qPrintable(QString::number(v)));
            seen.insert(v);
        }
        // After 20000 draws each of the n values must have appeared at least once.
        QCOMPARE(int(seen.size()), n);
    }

    void scriptedDigitsComeOutAsAsked() {
        // Each digit(v, n, k) is read by a trekGetal(n, k) with the same n and k and must come
        // back as v.
        test::scriptRandom({test::digit(7, 9, 1), test::digit(0, 9, 0), test::digit(8, 8, 1)});
        QCOMPARE(trekGetal(9, 1), 7);
        QCOMPARE(trekGetal(9, 0), 0);
        QCOMPARE(trekGetal(8, 1), 8);
    }

    void trekPaarRedrawsBothDigitsTogether() {
        // First pair (3, 5) fails "t > s", second pair (6, 5) fails too, third (6, 2) holds.
        auto& r = test::scriptRandom({test::digit(3, 9, 1), test::digit(5, 9, 1), test::digit(6, 9, 1),
                                      test::digit(6, 9, 1), test::digit(6, 9, 1), test::digit(2, 9, 1)});
        int calls = 0;
        // Both numbers of a pair are redrawn whenever the check fails, so three pairs use six
        // scripted values.
        const auto [t, s] = trekPaar({9, 1}, {9, 1}, [&](int a, int b) {
            ++calls;
            return a > b;
        });
        QCOMPARE(t, 6);
        QCOMPARE(s, 2);
        QCOMPARE(calls, 3);
        QCOMPARE(int(r.used), 6);

        test::scriptRandom({test::digit(9, 9, 1), test::digit(4, 9, 1)});
        // The one-number form redraws until the check holds: 9 fails d < 5, then 4 is returned.
        QCOMPARE(trekPaar(Trek{9, 1}, [](int d) { return d < 5; }), 4);
    }

    void herzaaiGivesIndependentSums() {
        // Two sums drawn right after each other must not repeat (a coarse clock seed would).
        std::set<std::vector<int>> sums;
        for (int i = 0; i < 50; ++i) {
            herzaai();
            // Four digits give 6561 possible sums; requiring more than 40 distinct out of 50
            // allows a few chance repeats.
            sums.insert({trekGetal(9, 1), trekGetal(9, 1), trekGetal(9, 1), trekGetal(9, 1)});
        }
        QVERIFY(sums.size() > 40);
    }

    // Rows with isNumber false still carry 0.0 as value, but the test compares the value only for
    // numbers.
    void leesAntwoord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        QTest::newRow("7a") << "7a" << false << 0.0;
        QTest::newRow("blanks around") << " 7 " << true << 7.0;
        QTest::newRow("plus sign") << "+7" << true << 7.0;
        QTest::newRow("minus sign") << "-7" << true << -7.0;
        QTest::newRow("exponent") << "1e1" << true << 10.0;
        QTest::newRow("decimal comma, whole") << "12,0" << true << 12.0;
        QTest::newRow("decimal comma, not whole") << "12,5" << true << 12.5;
        // Only the comma separates decimals, so "1.000" is rejected instead of being read as one
        // or as a thousand.
        QTest::newRow("point is a group separator") << "1.000" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("question mark") << "?" << false << 0.0;
    }
    void leesAntwoord() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> v = zolp::leesAntwoord(text);
        QCOMPARE(v.has_value(), isNumber);
        if (isNumber) QCOMPARE(*v, value);
    }

    // Dates and times in Dutch whatever the machine's locale (these machines run in C).
    void dutchDatesAndTimes_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::newRow("drill clock") << QDate(2025, 3, 5) << "dd  mmmm  yyyy"
                                     << "05  maart  2025";
        QTest::newRow("last month") << QDate(2026, 12, 31) << "dd  mmmm  yyyy"
                                    << "31  december  2026";
        QTest::newRow("first month") << QDate(2027, 1, 9) << "d mmmm yy"
                                     << "9 januari 27";
        QTest::newRow("short name") << QDate(2025, 8, 15) << "d mmm"
                                    << "15 aug";
        QTest::newRow("numbers") << QDate(2025, 3, 5) << "dd/mm/yyyy"
                                 << "05/03/2025";
        QTest::newRow("other characters stand") << QDate(2025, 6, 1) << "d. mmmm"
                                                << "1. juni";
    }
    void dutchDatesAndTimes() {
        QFETCH(QDate, date);
        QFETCH(QString, picture);
        QTEST(nl::datum(date, picture), "text");
    }
    void dutchShortDateAndTime() {
        // The short date drops the day's leading zero but keeps the month's: 5 March gives
        // "5/03/2025".
        QCOMPARE(nl::korteDatum(QDate(2025, 3, 5)), QStringLiteral("5/03/2025"));
        QCOMPARE(nl::tijd(QTime(9, 7, 5)), QStringLiteral("9:07:05"));
        QCOMPARE(nl::tijd(QTime(23, 59, 0)), QStringLiteral("23:59:00"));
        QCOMPARE(nl::korteTijd(QTime(9, 7, 5)), QStringLiteral("9:07"));
        QCOMPARE(nl::maand(5), QStringLiteral("mei"));
    }

    void centring_data() {
        QTest::addColumn<float>("sw");
        QTest::addColumn<float>("sh");
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // (15360 - 8160) / 2 = 3600 and (11520 - 4770) / 2 = 3375.
        QTest::newRow("1024 x 768") << 15360.f << 11520.f << 8160.f << 4770.f << 3600.f << 3375.f;
        // A window larger than the screen gets negative positions; nothing is clamped.
        QTest::newRow("larger than the screen") << 15360.f << 11520.f << 16000.f << 12000.f << -320.f << -240.f;
        // A difference of 15 gives 7.5, so the position is kept as a float and not rounded.
        QTest::newRow("odd difference") << 15360.f << 11520.f << 15345.f << 11505.f << 7.5f << 7.5f;
    }
    void centring() {
        QFETCH(float, sw);
        QFETCH(float, sh);
        QFETCH(float, w);
        QFETCH(float, h);
        const Centred c = centredPosition(sw, sh, w, h);
        QTEST(c.left, "left");
        QTEST(c.top, "top");
    }
};

QTEST_MAIN(tst_helpers)
#include "tst_helpers.moc"
