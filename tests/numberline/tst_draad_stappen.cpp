// The steps of the six number-line windows, driven as a child drives them: the worked example of
// each window and a second sum after it, a hop that never shows two birds or none, and the keyboard.
#include "draadtest.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;
using namespace draadtest;

namespace {

// Watches every paint of one window and counts the birds that are visible at that moment.
class Vogelteller : public QObject {
public:
    explicit Vogelteller(frmDraad* f) : f_(f) { qApp->installEventFilter(this); }
    ~Vogelteller() override { qApp->removeEventFilter(this); }
    int verfbeurten = 0, vogelsVerfd = 0;
    int minste = 99, meeste = -1;  // birds visible while the window painted

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != f_) return false;
        ++verfbeurten;
        if (std::find(f_->imghum.begin(), f_->imghum.end(), w) != f_->imghum.end()) ++vogelsVerfd;
        int n = 0;
        for (const QWidget* v : f_->imghum) n += !v->isHidden();
        minste = qMin(minste, n);
        meeste = qMax(meeste, n);
        return false;
    }

private:
    frmDraad* f_;
};

}  // namespace

class tst_draad_stappen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // The worked example of each window step by step, then the start of a second sum: what the
    // start clears of the first one and what it keeps.
    void workedExamples_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<std::vector<float>>("trek");
        QTest::addColumn<Stappen>("stappen");
        auto rij = [](const char* venster, std::vector<float> eerste, std::vector<float> tweede, Stappen s) {
            eerste.insert(eerste.end(), tweede.begin(), tweede.end());
            QTest::newRow(venster) << QString::fromLatin1(venster) << eerste << s;
        };
        const QString naar10 = QStringLiteral("cmdnaar10"), verder = QStringLiteral("cmdverder"),
                      start = QStringLiteral("cmdStart");
        const QString plusStippen = QStringLiteral("shpstip(0) shpstip(1)"),
                      minStippen = QStringLiteral("shpstip(1) shpstip(2)");

        rij("frmzolpdraad", trek("frmzolpdraad", 0, 0, 7, 5), trek("frmzolpdraad", 0, 0, 2, 9),
            {{"start", {"7 + 5 = 7 + _ + _ = _", "-", "-", "7", "7", "0..20", naar10, naar10}},
             {"naar10", {"7 + 5 = 7 + 3 + _ = _", "/ [3] [_] \\", plusStippen, "7 10", "10", "0..20", verder, verder}},
             {"verder",
              {"7 + 5 = 7 + 3 + 2 = 12", "/ [3] [2] \\", "-", "7 10 12", "12", "0..20", "cmdStart cmdstop2", start}},
             {"start", {"2 + 9 = 2 + _ + _ = _", "[_] [_]", "-", "2", "2", "0..20", naar10, naar10}}});
        rij("frmzolpdraadmin", trek("frmzolpdraadmin", 0, 0, 4, 8), trek("frmzolpdraadmin", 0, 0, 9, 2),
            {{"start", {"12 - 8 = 12 - _ - _ = _", "-", "-", "12", "12", "0..20", naar10, naar10}},
             {"naar10",
              {"12 - 8 = 12 - 2 - _ = _", "/ [2] [_] \\", minStippen, "10 12", "10", "0..20", verder, verder}},
             {"verder",
              {"12 - 8 = 12 - 2 - 6 = 4", "/ [2] [6] \\", "-", "4 10 12", "4", "0..20", "cmdStart cmdstop2", start}},
             {"start", {"11 - 2 = 11 - _ - _ = _", "[_] [_]", "-", "11", "11", "0..20", naar10, naar10}}});
        rij("frmzolpdraad2b", trek("frmzolpdraad2b", 0, 4, 7, 6), trek("frmzolpdraad2b", 0, 8, 9, 9),
            {{"start", {"47 + 6 = 47 + _ + _ = _", "-", "-", "7", "7", "40..60", naar10, naar10}},
             {"naar10",
              {"47 + 6 = 47 + 3 + _ = _", "/ [3] [_] \\", plusStippen, "7 10", "10", "40..60", verder, verder}},
             {"verder",
              {"47 + 6 = 47 + 3 + 3 = 53", "/ [3] [3] \\", "-", "7 10 13", "13", "40..60", "cmdStart cmdstop2", start}},
             {"start", {"89 + 9 = 89 + _ + _ = _", "[_] [_]", "-", "9", "9", "80..100", naar10, naar10}}});
        rij("frmzolpdraad2minb", trek("frmzolpdraad2minb", 0, 6, 5, 8), trek("frmzolpdraad2minb", 0, 1, 2, 9),
            {{"start", {"73 - 8 = 73 - _ - _ = _", "-", "-", "13", "13", "60..80", naar10, naar10}},
             {"naar10",
              {"73 - 8 = 73 - 3 - _ = _", "/ [3] [_] \\", minStippen, "10 13", "10", "60..80", verder, verder}},
             {"verder",
              {"73 - 8 = 73 - 3 - 5 = 65", "/ [3] [5] \\", "-", "5 10 13", "5", "60..80", "cmdStart cmdstop2", start}},
             {"start", {"21 - 9 = 21 - _ - _ = _", "[_] [_]", "-", "11", "11", "10..30", naar10, naar10}}});
        rij("frmzolpdraad2", trek("frmzolpdraad2", 3, 4, 8, 5), trek("frmzolpdraad2", 8, 8, 9, 9),
            {{"start", {"348 + 5 = 348 + _ + _ = _", "-", "-", "8", "8", "340..360", naar10, naar10}},
             {"naar10",
              {"348 + 5 = 348 + 2 + _ = _", "/ [2] [_] \\", plusStippen, "8 10", "10", "340..360", verder, verder}},
             {"verder",
              {"348 + 5 = 348 + 2 + 3 = 353", "/ [2] [3] \\", "-", "8 10 13", "13", "340..360", "cmdStart cmdstop2",
               start}},
             {"start", {"889 + 9 = 889 + _ + _ = _", "[_] [_]", "-", "9", "9", "880..900", naar10, naar10}}});
        rij("frmzolpdraad2min", trek("frmzolpdraad2min", 7, 2, 6, 9), trek("frmzolpdraad2min", 1, 1, 2, 9),
            {{"start", {"735 - 9 = 735 - _ - _ = _", "-", "-", "15", "15", "720..740", naar10, naar10}},
             {"naar10",
              {"735 - 9 = 735 - 5 - _ = _", "/ [5] [_] \\", minStippen, "10 15", "10", "720..740", verder, verder}},
             {"verder",
              {"735 - 9 = 735 - 5 - 4 = 726", "/ [5] [4] \\", "-", "6 10 15", "6", "720..740", "cmdStart cmdstop2",
               start}},
             {"start", {"121 - 9 = 121 - _ - _ = _", "[_] [_]", "-", "11", "11", "110..130", naar10, naar10}}});
    }
    void workedExamples() {
        QFETCH(QString, venster);
        QFETCH(std::vector<float>, trek);
        QFETCH(Stappen, stappen);
        frmDraad* f = openVanMenu(venster);
        test::ScriptedRandom& bron = test::scriptRandom(trek);
        for (const auto& [acties, stand] : stappen) {
            speel(f, acties);
            vergelijk(f, stand, acties);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(bron.left(), size_t(0));
        QCOMPARE(bron.reseeds, 2);  // once per sum
    }

    // A hop changes the board in one go: whenever the window paints during a sum, exactly one bird
    // is visible, and the birds that hop are painted.
    void oneBirdOnEveryPaint_data() { vensters(); }
    void oneBirdOnEveryPaint() {
        QFETCH(QString, venster);
        frmDraad* f = openVanMenu(venster);
        test::scriptRandom(trek(venster, 5, 5, 6, 7));
        speel(f, QStringLiteral("start"));
        QTest::qWait(0);
        Vogelteller teller(f);
        for (const char* stap : {"naar10", "verder"}) {
            speel(f, QString::fromLatin1(stap));
            f->repaint();  // whatever is still pending, and the whole window once more
            QTest::qWait(0);
        }
        QVERIFY(teller.vogelsVerfd >= 2);
        QCOMPARE(teller.minste, 1);
        QCOMPARE(teller.meeste, 1);
    }

    // Space and Enter press the focused button, and after each step the focus is on the next one,
    // so a child can work a sum with the keyboard alone.
    void keyboard_data() { vensters(); }
    void keyboard() {
        QFETCH(QString, venster);
        frmDraad* f = openVanMenu(venster);
        std::vector<float> twee = trek(venster, 2, 3, 4, 8);
        const std::vector<float> nog = trek(venster, 4, 5, 9, 3);
        twee.insert(twee.end(), nog.begin(), nog.end());
        test::scriptRandom(twee);
        QCOMPARE(focus(), QStringLiteral("cmdStart"));
        test::pressKey(f->cmdStart, Qt::Key_Space);
        QCOMPARE(knoppen(f), QStringLiteral("cmdnaar10"));
        test::pressKey(f->cmdnaar10, Qt::Key_Return);
        QCOMPARE(knoppen(f), QStringLiteral("cmdverder"));
        test::pressKey(f->cmdverder, Qt::Key_Space);
        QCOMPARE(knoppen(f), QStringLiteral("cmdStart cmdstop2"));
        QCOMPARE(vogel(f), optellen(venster) ? QStringLiteral("12") : QStringLiteral("4"));
        test::pressKey(f->cmdStart, Qt::Key_Enter);
        QCOMPARE(knoppen(f), QStringLiteral("cmdnaar10"));
        QCOMPARE(focus(), QStringLiteral("cmdnaar10"));
    }
};

QTEST_MAIN(tst_draad_stappen)
#include "tst_draad_stappen.moc"
