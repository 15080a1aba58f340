// A drill round from its start to its rating: the first sum, the fall and the missed sum, the
// answer check with its message box while the timers go on, the countdown and the end of the
// round, the rating in the window and the running total. Time only moves as the test steps it.
#include "drilltest.h"

#include <QApplication>
#include <QtTest>

using namespace zolp;
using namespace drilltest;

namespace {

// The playfield's inner width less the sum label's: the range of the random Left.
constexpr double Speelruimte = 5715 - 3135;

const QString GeenCijfers = QStringLiteral("Je mag alleen cijfers invoegen");

}  // namespace

class tst_training_ronde : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::initSuite();
        registreer();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    // The first sum turns the board into the playing board; the sum falls 20 twips every 100 ms,
    // is still there after tick 189 and is missed on tick 190, replaced at once by a new sum of the
    // same range at the top, placed by a second fraction drawn after the new sum's own.
    void firstSumFallAndMiss() {
        auto& script = test::scriptRandom(tot20(7, 8, 0.5f));
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 0);
        start(f, 0);
        QCOMPARE(script.reseeds, 1);
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("7 + 8 = ?"));
        QCOMPARE(f->velden.uitkomst, qint16(15));
        QCOMPARE(f->lblvalprobleem->Left(), Speelruimte * double(0.5f));
        QCOMPARE(f->lblvalprobleem->Top(), 0.0);
        QVERIFY(f->lblvalprobleem->isVisible());
        QVERIFY(f->Picpaddestoel->isHidden());
        QVERIFY(f->Cmdstop->isHidden());
        QCOMPARE(startknoppen(f), QStringLiteral("-"));
        QVERIFY(f->cmdoeifout->isVisible());
        QCOMPARE(bereikknoppen(f), QStringLiteral("0r-"));
        QCOMPARE(f->txtAntwoord->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("60"));

        test::advance(100);
        QCOMPARE(f->lblvalprobleem->Top(), 20.0);
        typ(f, QStringLiteral("9"));  // a wrong answer stays until the sum is missed
        test::advance(18'800);
        QCOMPARE(f->lblvalprobleem->Top(), 3780.0);
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("7 + 8 = ?"));
        QCOMPARE(f->txtAntwoord->text(), QStringLiteral("9"));

        const std::vector<float> volgende = tot20(3, 8, 0.1f);
        script = test::ScriptedRandom({volgende[0], volgende[1], volgende[2], 0.9f});
        test::advance(100);
        QCOMPARE(script.left(), size_t(0));
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("3 + 8 = ?"));
        QCOMPARE(f->velden.uitkomst, qint16(11));
        QCOMPARE(f->lblvalprobleem->Top(), 0.0);
        QCOMPARE(f->lblvalprobleem->Left(), Speelruimte * double(0.9f));
        QCOMPARE(f->txtAntwoord->text(), QString());
        QCOMPARE(f->juist, qint16(0));
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("0"));
        QVERIFY(test::seams().messages.empty());
    }

    // "1" is no answer to 7 + 8 yet; "5" after it makes 15: counted once, the next sum at the top.
    void aRightAnswerCountsOnce() {
        std::vector<float> r = tot20(7, 8, 0.5f);
        for (float x : tot20(4, 8, 0.25f)) r.push_back(x);
        test::scriptRandom(r);
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 0);
        start(f, 0);
        test::advance(1500);
        typ(f, QStringLiteral("1"));
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("7 + 8 = ?"));
        QCOMPARE(f->lblvalprobleem->Top(), 300.0);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        typ(f, QStringLiteral("5"));
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("4 + 8 = ?"));
        QCOMPARE(f->lblvalprobleem->Top(), 0.0);
        QCOMPARE(f->lblvalprobleem->Left(), Speelruimte * double(0.25f));
        QCOMPARE(f->txtAntwoord->text(), QString());
        QCOMPARE(f->juist, qint16(1));
        QCOMPARE(f->samenJuist, qint16(1));
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("1"));
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
        // The next sum falls from the top at the same pace.
        test::advance(100);
        QCOMPARE(f->lblvalprobleem->Top(), 20.0);
    }

    // The text as a whole, pasted or typed, read by the numeric-answer rule.
    void answerForms_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("telt");
        QTest::newRow("15") << "15" << true;
        QTest::newRow("blank before") << " 15" << true;
        QTest::newRow("blank after") << "15 " << true;
        QTest::newRow("leading zero") << "015" << true;
        QTest::newRow("decimal comma") << "15,0" << true;
        QTest::newRow("exponent") << "1,5e1" << true;
        QTest::newRow("sign") << "+15" << true;
        QTest::newRow("wrong") << "16" << false;
        QTest::newRow("almost") << "15,5" << false;
        QTest::newRow("negative") << "-15" << false;
    }
    void answerForms() {
        QFETCH(QString, tekst);
        QFETCH(bool, telt);
        std::vector<float> r = tot20(7, 8, 0.5f);
        if (telt)
            for (float x : tot20(4, 8, 0.5f)) r.push_back(x);
        test::scriptRandom(r);
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 0);
        start(f, 0);
        f->txtAntwoord->setText(tekst);
        QCOMPARE(f->juist, qint16(telt ? 1 : 0));
        QCOMPARE(f->txtAntwoord->text(), telt ? QString() : tekst);
        QVERIFY(test::seams().messages.empty());
    }

    // A text that is no number: the message box, during which the timers go on; afterwards the
    // box is empty and nothing else has changed.
    void aNonNumberRaisesTheMessageWhileTheTimersGoOn() {
        std::vector<float> r = tot20(7, 8, 0.5f);
        for (float x : tot20(4, 8, 0.5f)) r.push_back(x);
        test::scriptRandom(r);
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 0);
        start(f, 0);
        test::advance(1000);
        double topTijdensBericht = -1;
        test::seams().whileOpen = [&](const msgbox::Shown&) {
            test::advance(500);
            topTijdensBericht = f->lblvalprobleem->Top();
        };
        typ(f, QStringLiteral("1a"));
        QCOMPARE(test::seams().messages.size(), size_t(1));
        const msgbox::Shown& m = test::seams().messages.front();
        QCOMPARE(m.text, GeenCijfers);
        QCOMPARE(m.icon, QMessageBox::Information);
        QCOMPARE(m.title, QStringLiteral("Let eens op !!"));
        QCOMPARE(topTijdensBericht, 300.0);
        QCOMPARE(f->lblvalprobleem->Top(), 300.0);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("59"));
        QCOMPARE(f->txtAntwoord->text(), QString());
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("7 + 8 = ?"));
        QCOMPARE(f->juist, qint16(0));
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        QVERIFY(f->txtAntwoord->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
        // The box is usable again at once.
        typ(f, QStringLiteral("15"));
        QCOMPARE(f->juist, qint16(1));
        QCOMPARE(test::seams().messages.size(), size_t(1));
    }

    // The box left open longer than the sum needs to reach the bottom: the sum is replaced
    // meanwhile, and after OK the new sum is falling with an empty box.
    void theMessageOpenWhileTheSumIsMissed() {
        std::vector<float> r = tot20(7, 8, 0.5f);
        for (float x : tot20(3, 8, 0.2f)) r.push_back(x);
        r.push_back(0.7f);
        test::scriptRandom(r);
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 0);
        start(f, 0);
        test::advance(1000);
        test::seams().whileOpen = [](const msgbox::Shown&) { test::advance(19'000); };
        typ(f, QStringLiteral("x"));
        QCOMPARE(f->lblvalprobleem->Caption(), QStringLiteral("3 + 8 = ?"));
        QCOMPARE(f->lblvalprobleem->Top(), 200.0);  // missed at 19 s, 10 fall steps since
        QCOMPARE(f->lblvalprobleem->Left(), Speelruimte * double(0.7f));
        QCOMPARE(f->txtAntwoord->text(), QString());
        QCOMPARE(f->juist, qint16(0));
        QVERIFY(f->txtAntwoord->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
    }

    // The round ends while the box is open: the rating shows behind it; after OK the answer box
    // is empty and disabled, nothing is counted and nothing of the round comes back.
    void theRoundEndsWhileTheMessageIsOpen_data() { allevensters(); }
    void theRoundEndsWhileTheMessageIsOpen() {
        QFETCH(QString, venster);
        vasteBron();
        frmTraining* f = open(venster);
        kies(f, 0);
        start(f, 0);
        goed(f);
        test::advance(60'500);
        QString ratingTijdensBericht;
        test::seams().whileOpen = [&](const msgbox::Shown&) {
            test::advance(3000);
            ratingTijdensBericht = f->lblmemo->isVisible() ? f->lblmemo->Caption() : QString();
        };
        typ(f, QStringLiteral("?"));
        QCOMPARE(test::seams().messages.size(), size_t(1));
        QCOMPARE(ratingTijdensBericht, QStringLiteral(" Dat is te traag"));
        QCOMPARE(f->txtAntwoord->text(), QString());
        QVERIFY(!f->txtAntwoord->isEnabled());
        QVERIFY(QApplication::focusWidget() != f->txtAntwoord);
        QVERIFY(f->Cmdstop->isVisible());
        QVERIFY(f->cmdoeifout->isHidden());
        QVERIFY(f->lblvalprobleem->isHidden());
        QVERIFY(f->Picpaddestoel->isVisible());
        QVERIFY(!f->tmrval->Enabled());
        QVERIFY(!f->Tmrchrono->Enabled());
        QCOMPARE(f->juist, qint16(1));
        QCOMPARE(f->samenJuist, qint16(1));
        QCOMPARE(f->lblmemo->Caption(), QStringLiteral(" Dat is te traag"));
        QCOMPARE(test::seams().endRequests, 0);
        QVERIFY(f->isVisible());
        // The window goes on as after any round.
        test::click(f->cmdcijfer[0]);
        QCOMPARE(startknoppen(f), QStringLiteral("0"));
    }

    // The countdown from 60, the end of the round on the 61st tick, and a second round.
    void countdownAndRoundEnd_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("knoppenNaRonde");
        const QString slot = QStringLiteral("0r+ 1o- 2o- 3o- 4o- 5o- 6o- 7o- 8o-");
        const QString rij1000 =
            QStringLiteral("0o+ 1o+ 2o+ 3o+ 4o+ 5o+ 6o+ 7o+ 8o+ 9g+ 10g+ 11g+ 12g+ 13g+ 14g+ 15g+ 16g+ 17g+");
        QTest::newRow("frmtraining40") << "frmtraining40" << 0 << slot;
        QTest::newRow("frmtrainingmin20") << "frmtrainingmin20" << 0 << slot;
        QTest::newRow("frmtraining100") << "frmtraining100" << 3 << "0o+ 1o+ 2o+ 3r+ 4o+ 5o+ 6o+ 7o+ 8o+";
        QTest::newRow("frmtrainingmin100") << "frmtrainingmin100" << 8 << "0o+ 1o+ 2o+ 3o+ 4o+ 5o+ 6o+ 7o+ 8r+";
        QTest::newRow("frmtraining1000 row 2") << "frmtraining1000" << 13 << rij1000;
        QTest::newRow("frmtrainingmin1000 row 1") << "frmtrainingmin1000" << 6 << rij1000;
    }
    void countdownAndRoundEnd() {
        QFETCH(QString, venster);
        QFETCH(int, index);
        QFETCH(QString, knoppenNaRonde);
        vasteBron();
        frmTraining* f = open(venster);
        kies(f, index);
        start(f, index);
        QCOMPARE(f->seconden, qint16(60));
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("60"));
        test::advance(1000);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("59"));
        test::advance(59'000);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("0"));
        // The last second still counts.
        QVERIFY(f->lblvalprobleem->isVisible());
        QCOMPARE(startknoppen(f), QStringLiteral("-"));  // also in the two-row windows
        goed(f);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("1"));
        QCOMPARE(f->zelfcontrole(), QString());
        test::advance(999);
        QVERIFY(f->tmrval->Enabled());
        QVERIFY(f->Cmdstop->isHidden());

        test::advance(1);  // tick 61
        QVERIFY(f->Picpaddestoel->isVisible());
        QVERIFY(f->lblvalprobleem->isHidden());
        QCOMPARE(startknoppen(f), QStringLiteral("-"));
        QCOMPARE(bereikknoppen(f), knoppenNaRonde);
        QVERIFY(f->cmdoeifout->isHidden());
        QVERIFY(f->Cmdstop->isVisible());
        QVERIFY(!f->Tmrchrono->Enabled());
        QVERIFY(!f->tmrval->Enabled());
        QVERIFY(!f->txtAntwoord->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->cmdcijfer[0]);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("0"));
        QCOMPARE(f->seconden, qint16(0));
        QCOMPARE(f->lblmemo->Caption(), QStringLiteral(" Dat is te traag"));
        QCOMPARE(potloden(f), QStringLiteral("rood geel blauw"));
        QCOMPARE(f->zelfcontrole(), QString());

        // Nothing runs after the round: the sum stays hidden where it was, the rating stays.
        const double top = f->lblvalprobleem->Top();
        test::advance(5000);
        QCOMPARE(f->lblvalprobleem->Top(), top);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("0"));
        kies(f, index);
        QVERIFY(f->lblmemo->isVisible());
        QVERIFY(!f->txtAntwoord->isEnabled());

        // A second round: the countdown label reads "0" during its first second, the first sum
        // takes the last rating away.
        start(f, index);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("0"));
        QVERIFY(f->lblmemo->isHidden());
        QCOMPARE(f->lblmemo->Caption(), QString());
        QCOMPARE(potloden(f), QStringLiteral("-"));
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        test::advance(1000);
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("59"));
        test::advance(60'000);
        QCOMPARE(f->lblmemo->Caption(), QStringLiteral(" Dat is te traag"));
    }

    // The window's own check, which long random runs ask after every event, sees a round that has
    // lost its way.
    void theSelfCheckSeesABrokenRound() {
        vasteBron();
        frmTraining* f = open(QStringLiteral("frmtraining1000"));
        QCOMPARE(f->zelfcontrole(), QString());
        kies(f, 10);
        start(f, 10);
        test::advance(2000);
        QCOMPARE(f->zelfcontrole(), QString());
        f->Cmdstop->show();
        QCOMPARE(f->zelfcontrole(), QStringLiteral("the stop button is shown during a round"));
        f->Cmdstop->hide();
        f->cmdcijfer[3]->setBackColor(255);
        QCOMPARE(f->zelfcontrole(), QStringLiteral("2 range buttons are red"));
        f->cmdcijfer[3]->setBackColor(0x80FF);
        f->Tmrchrono->setEnabled(false);
        QCOMPARE(f->zelfcontrole(), QStringLiteral("sums fall without a countdown"));
    }

    // The rating as the window shows it: the text on its strip, and the pencils.
    void ratingInTheWindow_data() {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<quint32>("achter");
        QTest::addColumn<quint32>("voor");
        QTest::addColumn<QString>("potloden");
        QTest::newRow("frmtrainingmin20 3")
            << "frmtrainingmin20" << 3 << " Dat is te traag" << 255u << 0xFFFFFFu << "rood geel blauw";
        QTest::newRow("frmtraining100 12")
            << "frmtraining100" << 12 << " Dat is zeer goed" << 65535u << 0u << "geel blauw";
        QTest::newRow("frmtraining40 24") << "frmtraining40" << 24 << "Dat is SUPER" << 65280u << 0u << "groen";
        QTest::newRow("frmtrainingmin100 25")
            << "frmtrainingmin100" << 25 << "Dat is SUPER " << 65280u << 0u << "groen";
        QTest::newRow("frmtraining1000 16")
            << "frmtraining1000" << 16 << "Dat is turbosnel " << 16711680u << 0xFFFFFFu << "blauw";
        QTest::newRow("frmtrainingmin1000 16")
            << "frmtrainingmin1000" << 16 << "Dat is turbosnel " << 16711680u << 0xFFFFFFu << "blauw";
        QTest::newRow("frmtrainingmin1000 18")
            << "frmtrainingmin1000" << 18 << "Dat is SUPER" << 65280u << 0u << "groen";
    }
    void ratingInTheWindow() {
        QFETCH(QString, venster);
        QFETCH(int, score);
        QFETCH(QString, tekst);
        QFETCH(quint32, achter);
        QFETCH(quint32, voor);
        QFETCH(QString, potloden);
        vasteBron();
        frmTraining* f = open(venster);
        kies(f, 0);
        start(f, 0);
        for (int i = 0; i < score; ++i) goed(f);
        QCOMPARE(f->Lbltotaal->Caption(), QString::number(score));
        test::advance(61'000);
        QVERIFY(f->lblmemo->isVisible());
        QCOMPARE(f->lblmemo->Caption(), tekst);
        QCOMPARE(f->lblmemo->BackColor(), achter);
        QCOMPARE(f->lblmemo->ForeColor(), voor);
        QCOMPARE(drilltest::potloden(f), potloden);
    }

    // The running total over two rounds, and back to 0 by the stop button; the round score keeps
    // its field until the next start.
    void runningTotal() {
        vasteBron();
        frmTraining* f = open(QStringLiteral("frmtraining100"));
        kies(f, 2);
        start(f, 2);
        goed(f);
        goed(f);
        test::advance(61'000);
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("2"));
        kies(f, 5);
        start(f, 5);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("2"));
        for (int i = 0; i < 3; ++i) goed(f);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("3"));
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("5"));
        test::advance(61'000);

        test::click(f->Cmdstop);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("0"));
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("0"));
        QCOMPARE(f->samenJuist, qint16(0));
        QCOMPARE(f->juist, qint16(3));
        QVERIFY(f->lblmemo->isHidden());
        QCOMPARE(f->lblmemo->Caption(), QString());
        QCOMPARE(drilltest::potloden(f), QStringLiteral("-"));

        open(QStringLiteral("frmtraining100"));
        QCOMPARE(f->Lblchrono->Caption(), QStringLiteral("0"));
        QVERIFY(!f->txtAntwoord->isEnabled());
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("0"));
        kies(f, 5);
        start(f, 5);
        goed(f);
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("1"));
    }

    // The counts are 16-bit: they stop at 32767.
    void countsStopAt32767() {
        vasteBron();
        frmTraining* f = open(QStringLiteral("frmtrainingmin100"));
        kies(f, 0);
        start(f, 0);
        f->samenJuist = 32766;
        goed(f);
        goed(f);
        QCOMPARE(f->samenJuist, qint16(32767));
        QCOMPARE(f->lbltelop->Caption(), QStringLiteral("32767"));
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("2"));
        f->juist = 32767;
        goed(f);
        QCOMPARE(f->Lbltotaal->Caption(), QStringLiteral("32767"));
    }
};

QTEST_MAIN(tst_training_ronde)
#include "tst_training_ronde.moc"
