// Reading a typed answer, against a reference reading written from the rule itself: blanks around
// the number, one sign, digits with a decimal comma, an exponent; nothing else. Random texts and
// mutations of numbers must be read alike, never crash, and give the same value.
#include "common/services.h"
#include "support/leesreferentie.h"
#include "support/testsupport.h"

#include <QRandomGenerator>
#include <QtTest>
#include <optional>

using namespace zolp;

namespace {

QString willekeurig(QRandomGenerator& g) {
    static const QString letters = QStringLiteral(" 0123456789,.+-eE\t\u00a0\u2212\u0663\uff11a?x ");
    QString s;
    const int n = g.bounded(0, 9);
    for (int i = 0; i < n; ++i) s += letters.at(g.bounded(int(letters.size())));
    return s;
}

QString gemuteerd(QRandomGenerator& g) {
    static const QStringList basis = {"12",     " 350 ",  "-7",     "+8",   "12,0",  ",5",    "5,",
                                      "1e1",    "1E+05",  "1,5e-2", "0",    "inf",   "nan",   "1e400",
                                      "1e-400", "1e-310", "\u0663", "１２", "1.000", "1 000", "−7"};
    QString s = basis.at(g.bounded(int(basis.size())));
    const int stappen = g.bounded(1, 4);
    for (int i = 0; i < stappen; ++i) {
        const int plek = g.bounded(int(s.size()) + 1);
        switch (g.bounded(3)) {
        case 0: s.insert(plek, willekeurig(g).left(1)); break;
        case 1:
            if (!s.isEmpty()) s.remove(qMin(plek, int(s.size()) - 1), 1);
            break;
        default:
            if (!s.isEmpty()) {
                const QString nieuw = willekeurig(g);
                s[qMin(plek, int(s.size()) - 1)] = nieuw.isEmpty() ? QLatin1Char('9') : nieuw.at(0);
            }
        }
    }
    return s;
}

}  // namespace

class tst_leesantwoord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initSuite(); }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void agreesWithTheReferenceOnRandomAndMutatedTexts() {
        QRandomGenerator g(20261212);
        for (int i = 0; i < 40000; ++i) {
            const QString s = i % 2 ? willekeurig(g) : gemuteerd(g);
            const std::optional<double> echt = leesAntwoord(s), ref = test::referentie(s);
            QVERIFY2(
                echt.has_value() == ref.has_value(),
                qPrintable(QStringLiteral("'%1': %2 against %3").arg(s).arg(echt.has_value()).arg(ref.has_value())));
            if (echt) QVERIFY2(*echt == *ref, qPrintable(s));
        }
    }
};

QTEST_MAIN(tst_leesantwoord)
#include "tst_leesantwoord.moc"
