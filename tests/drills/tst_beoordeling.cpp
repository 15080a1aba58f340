// The rating of a round for every score of every drill window: the text, the colours of its strip
// and the pencils shown, front-most first, held against what the child is meant to see.
#include "drills/beoordeling.h"

#include <QtTest>
#include <algorithm>
#include <span>

using namespace zolp::drills;

namespace {

// One band of scores and what every score in it should show.
struct Zicht {
    int van, tot;  // scores, both included
    const char* tekst;
    quint32 achter, voor;
    const char* potloden;  // shown, front to back
};

// Plain integers, compared by value with the achterkleur and voorkleur of the rating.
constexpr quint32 Groen = 65280, Blauw = 16711680, Geel = 65535, Rood = 255, Zwart = 0, Wit = 16777215;

// The four drills with one row of range buttons.
const Zicht eenRij[] = {
    {25, 40, "Dat is SUPER ", Groen, Zwart, "groen"},         {24, 24, "Dat is SUPER", Groen, Zwart, "groen"},
    {21, 23, "Dat is turbosnel ", Blauw, Wit, "blauw"},       {18, 20, "Dat is uitstekend ", Blauw, Wit, "blauw"},
    {15, 17, " Dat is prima", Blauw, Wit, "blauw"},           {12, 14, " Dat is zeer goed", Geel, Zwart, "geel blauw"},
    {9, 11, "Dat gaat al aardig", Geel, Zwart, "geel blauw"}, {6, 8, " Nog wat oefenen", Rood, Wit, "rood geel blauw"},
    {0, 5, " Dat is te traag", Rood, Wit, "rood geel blauw"},
};
// The tot-1000 drill rates on lower bands: 19 is already SUPER here, where a one-row drill calls
// it "uitstekend".
const Zicht tot1000[] = {
    {19, 40, "Dat is SUPER", Groen, Zwart, "groen"},          {16, 18, "Dat is turbosnel ", Blauw, Wit, "blauw"},
    {13, 15, "Dat is uitstekend ", Blauw, Wit, "blauw"},      {11, 12, " Dat is prima", Blauw, Wit, "blauw"},
    {9, 10, " Dat is zeer goed", Geel, Zwart, "geel blauw"},  {7, 8, "Dat gaat al aardig", Geel, Zwart, "geel blauw"},
    {5, 6, " Nog wat oefenen", Rood, Wit, "rood geel blauw"}, {0, 4, " Dat is te traag", Rood, Wit, "rood geel blauw"},
};
// 15 to 17 rated "turbosnel" like 12 to 14.
const Zicht min1000[] = {
    {18, 40, "Dat is SUPER", Groen, Zwart, "groen"},          {12, 17, "Dat is turbosnel ", Blauw, Wit, "blauw"},
    {10, 11, "Dat is uitstekend ", Blauw, Wit, "blauw"},      {8, 9, " Dat is prima", Blauw, Wit, "blauw"},
    {6, 7, " Dat is zeer goed", Geel, Zwart, "geel blauw"},   {4, 5, "Dat gaat al aardig", Geel, Zwart, "geel blauw"},
    {2, 3, " Nog wat oefenen", Rood, Wit, "rood geel blauw"}, {0, 1, " Dat is te traag", Rood, Wit, "rood geel blauw"},
};

// Sorts a copy by the enum's order before naming, so the text ignores the order beneath
// o.potloden; an expected text such as "rood geel blauw" therefore has to follow that enum order.
QString namen(const std::vector<Potlood>& p) {
    std::vector<Potlood> voorNaarAchter = p;
    std::sort(voorNaarAchter.begin(), voorNaarAchter.end());
    QStringList uit;
    for (Potlood x : voorNaarAchter)
        uit << (x == Potlood::rood    ? QStringLiteral("rood")
                : x == Potlood::groen ? QStringLiteral("groen")
                : x == Potlood::geel  ? QStringLiteral("geel")
                                      : QStringLiteral("blauw"));
    return uit.join(' ');
}

}  // namespace

// Needed so that addColumn and QFETCH can carry a Venster.
Q_DECLARE_METATYPE(Venster)

class tst_beoordeling : public QObject {
    Q_OBJECT
private slots:
    void everyScoreOfEveryWindow_data() {
        QTest::addColumn<Venster>("venster");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<quint32>("achter");
        QTest::addColumn<quint32>("voor");
        QTest::addColumn<QString>("potloden");
        const std::pair<Venster, std::span<const Zicht>> tabellen[] = {
            {Venster::frmtraining40, eenRij},    {Venster::frmtrainingmin20, eenRij},
            {Venster::frmtraining100, eenRij},   {Venster::frmtrainingmin100, eenRij},
            {Venster::frmtraining1000, tot1000}, {Venster::frmtrainingmin1000, min1000},
        };
        // Indexed by int(venster) below, so the names must keep the enum's order from 0.
        const char* naam[] = {"frmtraining40",     "frmtrainingmin20", "frmtraining100",
                              "frmtrainingmin100", "frmtraining1000",  "frmtrainingmin1000"};
        for (const auto& [venster, tabel] : tabellen) {
            // 41 scores for each of six windows gives 246 rows. The bands of a table neither
            // overlap nor leave gaps, so exactly one row matches; a gap would leave z null and
            // fail the data function.
            for (int score = 0; score <= 40; ++score) {
                const Zicht* z = nullptr;
                for (const Zicht& r : tabel)
                    if (score >= r.van && score <= r.tot) z = &r;
                QVERIFY2(z, "every score has a row");
                QTest::addRow("%s %d", naam[int(venster)], score)
                    << venster << score << QString::fromUtf8(z->tekst) << z->achter << z->voor
                    << QString::fromLatin1(z->potloden);
            }
        }
    }
    void everyScoreOfEveryWindow() {
        QFETCH(Venster, venster);
        QFETCH(int, score);
        QFETCH(QString, tekst);
        QFETCH(quint32, achter);
        QFETCH(quint32, voor);
        QFETCH(QString, potloden);
        const Oordeel o = beoordeel(venster, score);
        // Compared exactly, spaces included: in eenRij, 24 expects "Dat is SUPER" with no trailing
        // space, while 25 to 40 expect one.
        QCOMPARE(o.tekst, tekst);
        QCOMPARE(o.achterkleur, achter);
        QCOMPARE(o.voorkleur, voor);
        // Goes through namen, so only the set of pencils counts and not the order the rating gives
        // them in.
        QCOMPARE(namen(o.potloden), potloden);
        // The pencil seen has the colour of the strip.
        QCOMPARE(strookVan(o.tekst).potlood, o.zichtbaar());
    }
};

QTEST_MAIN(tst_beoordeling)
#include "tst_beoordeling.moc"
