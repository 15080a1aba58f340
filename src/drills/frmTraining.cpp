/*
 * The drill window: a sum falls down the playfield, the child types its answer, and a 60-second
 * countdown ends the round with a rating. createControls builds every control from the window's
 * design record and wires the events. A range button click shows that range's start button, and
 * the start button begins the countdown and the first sum. The chosen range is kept only as the
 * range button whose back colour is red: nieuweSom's callers find it by scanning for Rood. Correct
 * answers and sums that reach the bottom both draw a new sum, and zelfcontrole checks the rules of
 * the between-rounds and in-round states.
 */
#include "frmTraining.h"

#include "beoordeling.h"
#include "common/datumtijd.h"
#include "common/random.h"
#include "common/services.h"
#include "common/units.h"

#include <QMessageBox>

using namespace zolp;
using namespace zolp::drills;
using namespace zolp::ontwerp;

// ================================================================ the design
//
// Every number below is the design's: twips from the top left of the client area (or of the
// container named), colour numbers &HBBGGRR, font sizes in points. Controls are created back to
// front.

namespace {

// Every lookup of the current range compares BackColor with this value, so only the chosen range
// button may carry it.
constexpr quint32 Rood = 255;           // the chosen range
constexpr quint32 Oranje = 0x000080FF;  // range row 1 (and the one row of the drills up to 100)
constexpr quint32 Groen = 0x0000FF00;   // range row 2
constexpr quint32 Wit = 0x00FFFFFF;
constexpr quint32 Grijs = 0x00C0C0C0;
constexpr quint32 TipRand = 0x00800000;  // the dark blue frames of the right column

constexpr int MaxTeller = 32767;  // the counts are 16-bit and stop there

constexpr const char* SansSerif = "MS Sans Serif";
constexpr Letter Klein{SansSerif, 8.25};
constexpr Letter Gewoon{SansSerif, 9.75};
constexpr Letter Groot{SansSerif, 13.5, true};

// Range buttons with an index below 9 (the first row) get the units hint; the others get the tens
// hint.
const QString HintEenheden = QStringLiteral(" zolp bij de eenheden");
const QString HintTientallen = QStringLiteral(" zolp bij de tientallen");

// "tot 20" .. "tot 100" in one row, or "tot 200" .. "tot 1000" in each of two rows.
QString bereikCaption(int index, int aantal) {
    // One row: index 3 gives "tot 50". Two rows: the second row repeats the first, so index 2 and
    // index 11 (11 % 9 = 2) both give "tot 400".
    return aantal == 9 ? QStringLiteral("tot %1").arg(20 + 10 * index)
                       : QStringLiteral("tot %1").arg(200 + 100 * (index % 9));
}

// In a one-row window every index is below 9, so every button is orange.
quint32 ontwerpKleur(int index) { return index < 9 ? Oranje : Groen; }

// One of the four rounded frames of the right column, filled with the system window colour; the
// index is the shpTip slot it fills.
Shape* tipKader(QWidget* parent, int index, Plaats p, bool zichtbaar = true) {
    return maak(parent, VormRij{.naam = "shpTip",
                                .index = index,
                                .plaats = p,
                                .soort = Shape::RoundedRectangle,
                                .gevuld = true,
                                .vulkleur = syscolour::Window,
                                .randDikte = 3,
                                .randkleur = TipRand,
                                .zichtbaar = zichtbaar});
}

}  // namespace

// Only the design is kept here; the controls come from createControls.
frmTraining::frmTraining(Venster venster) : ontwerp_(ontwerpVan(venster)) { Q_ASSERT(ontwerp_.venster == venster); }

// r shifts every right-column control by the design's offset, and n is the number of range buttons
// and of start buttons.
void frmTraining::createControls() {
    const Ontwerp& o = ontwerp_;
    const int r = o.rechts;
    const int n = aantalBereiken(o.venster);
    const bool af = isAftrekking(o.venster);

    setCaption(QString());
    setBorder(Border::FixedNoCaption);
    setBackColor(o.achtergrond);

    // The grey band under the range buttons and the prompt on it.
    Shape3 = maak(this, VormRij{.naam = "Shape3",
                                .plaats = o.band,
                                .soort = Shape::RoundedRectangle,
                                .gevuld = true,
                                .vulkleur = Grijs,
                                .randDikte = 3});
    // The prompt label exists only in designs that ask for it; otherwise Label3 is never set.
    if (o.kiesLabel)
        Label3 = maak(this, LabelRij{.naam = "Label3",
                                     .plaats = {o.kiesLabelPlek.left, o.kiesLabelPlek.top, 3135, 255},
                                     .caption = "kies tot welk getal je wilt rekenen",
                                     .letter = Gewoon,
                                     .voorkleur = 0x000000FF,
                                     .achterkleur = Grijs});
    // Without hintbalk, lblmemo2 stays null. Its MouseMove handler is connected only when the
    // label exists, and Form_MouseMove tests for null.
    if (o.hintbalk)
        lblmemo2 = maak(this, LabelRij{.naam = "lblmemo2",
                                       .plaats = {120, 0, 5775, 375},
                                       .letter = Groot,
                                       .voorkleur = o.hintVoor,
                                       .achterkleur = o.hintAchter,
                                       .uitlijning = Qt::AlignHCenter});

    // The right column: the running total, the instruction, the round score with the owl, the
    // rating pencils with the rating on them, the countdown.
    Label4 = maak(this, LabelRij{.naam = "Label4",
                                 .plaats = {6360 + r, 0, 1935, 375},
                                 .caption = "samen juist :",
                                 .letter = Groot,
                                 .voorkleur = o.totaalVoor,
                                 .achterkleur = o.totaalAchter,
                                 .uitlijning = Qt::AlignHCenter});
    // Shows samenJuist, the count across rounds since the last stop; zelfcontrole requires the two
    // to agree.
    lbltelop = maak(this, LabelRij{.naam = "lbltelop",
                                   .plaats = {8280 + r, 0, 1695, 375},
                                   .caption = "0",
                                   .letter = Groot,
                                   .voorkleur = o.totaalVoor,
                                   .achterkleur = o.totaalAchter,
                                   .uitlijning = Qt::AlignHCenter});

    shpTip[2] = tipKader(this, 2, {6360 + r, 480, 3615, 1095});
    Label2 = maak(this, LabelRij{.naam = "Label2",
                                 .plaats = {6480 + r, 720, 3375, 615},
                                 .caption = af ? "Terwijl de aftrekkingen naar beneden vallen,  moet je ze oplossen."
                                               : "Terwijl de optellingen naar beneden vallen moet je ze oplossen.",
                                 .letter = Gewoon,
                                 .achterkleur = Wit});

    shpTip[3] = tipKader(this, 3, {6360 + r, 1680, 2175, 1455});
    // Shows juist, the count of the current round. beoordeel reads the score back from this
    // caption.
    Lbltotaal = maak(this, LabelRij{.naam = "Lbltotaal",
                                    .plaats = {6600 + r, 1920, 735, 495},
                                    .caption = "0",
                                    .letter = Groot,
                                    .achterkleur = Wit,
                                    .uitlijning = Qt::AlignHCenter});
    Label1 = maak(this, LabelRij{.naam = "Label1",
                                 .plaats = {6600 + r, 2520, 1815, 495},
                                 .caption = "oefeningen juist",
                                 .letter = {SansSerif, 12},
                                 .achterkleur = Wit});
    Image1 = maak(
        this,
        PlaatjeRij{
            .naam = "Image1", .plaats = {8760 + r, 1800, 1200, 1275}, .plaatje = "common/uil", .pixels = {80, 85}});

    // The pencils back to front, so that red is seen before green, green before yellow, yellow
    // before blue; the rating lies on their body.
    auto potlood = [&](const char* naam, const char* plaatje) {
        return maak(this, PlaatjeRij{.naam = naam,
                                     .plaats = {6600 + r, 3240, 3300, 615},
                                     .plaatje = plaatje,
                                     .pixels = {220, 41},
                                     .zichtbaar = false});
    };
    // All four pencils share one place. This creation order must stay blauw, geel, groen, rood so
    // that the front-most matches the Potlood order that Oordeel::zichtbaar uses.
    Imgpotloodblauw = potlood("Imgpotloodblauw", "common/potloodblauw");
    Imgpotloodgeel = potlood("Imgpotloodgeel", "common/potloodgeel");
    Imgpotloodgroen = potlood("Imgpotloodgroen", "common/potloodgroen");
    Imgpotloodrood = potlood("Imgpotloodrood", "common/potloodrood");
    // Created after the pencils, so the rating text lies in front of them.
    lblmemo = maak(this, LabelRij{.naam = "lblmemo",
                                  .plaats = {7320 + r, 3420, 2415, 255},
                                  .letter = {SansSerif, 9.75, true},
                                  .uitlijning = Qt::AlignHCenter,
                                  .zichtbaar = false});

    shpTip[0] = tipKader(this, 0, {6360 + r, 3960, 3615, 735});
    Label6 = maak(this, LabelRij{.naam = "Label6",
                                 .plaats = {6600 + r, 4080, 615, 495},
                                 .caption = "nog",
                                 .letter = Groot,
                                 .achterkleur = Wit});
    Lblchrono = maak(this, LabelRij{.naam = "Lblchrono",
                                    .plaats = {7440 + r, 4080, 480, 555},
                                    .caption = "60",
                                    .letter = Groot,
                                    .achterkleur = Wit});
    Label8 = maak(this, LabelRij{.naam = "Label8",
                                 .plaats = {8040 + r, 4080, 1575, 495},
                                 .caption = "seconden",
                                 .letter = Groot,
                                 .achterkleur = Wit});

    // The tip beside the answer box, which nothing shows.
    shpTip[1] = tipKader(this, 1, {120, 4920, 1815, 855}, false);
    lblTip1 = maak(this, LabelRij{.naam = "lblTip",
                                  .index = 1,
                                  .plaats = {360, 5040, 1245, 615},
                                  .caption = "Vul hier zo snel mogelijk de oplossing in",
                                  .transparant = true,
                                  .zichtbaar = false});
    lblTip1->setAutoSize(true);

    // The control's name comes from the design.
    logo = maak(this, PlaatjeRij{.naam = o.logo,
                                 .plaats = {o.logoPlek.left, o.logoPlek.top, 480, 420},
                                 .plaatje = "common/hondje",
                                 .pixels = {32, 28},
                                 .tip = "Tolvanda educatieve software"});

    // The playfield: the falling sum, and the cover picture in front of it.
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"), 120, 480, 5775, 4335);
    Picture1->setBackColor(o.speelveld);
    // A child of Picture1, so its Left and Top are in playfield coordinates. bovenaan,
    // tmrval_Timer and zelfcontrole compare them with Picture1's ScaleWidth and ScaleHeight.
    lblvalprobleem = maak(Picture1, LabelRij{.naam = "lblvalprobleem",
                                             .plaats = {480, 240, 3135, 495},
                                             .caption = " ",
                                             .letter = {"Comic Sans MS", 18},
                                             .voorkleur = Wit,
                                             .transparant = true,
                                             .zichtbaar = false});
    // Covers the whole playfield at 0,0 and is created after the sum, so it hides the sum between
    // rounds. klaarzetten hides it, and rondeEinde shows it again.
    Picpaddestoel =
        new PictureBox(Picture1, QStringLiteral("Picpaddestoel"), 0, 0, 5775, 4335, PictureBox::BorderStyle::None);
    Picpaddestoel->setBackColor(Wit);
    if (af) Picpaddestoel->setPicture(QStringLiteral("common/omslagmin"), QSize(380, 277));
    else Picpaddestoel->setPicture(QStringLiteral("common/omslagplus"), QSize(380, 290));

    // The answer box. It takes input only from the first sum of a round on: before the first
    // round there is no sum to answer.
    txtAntwoord = new TextBox(this, QStringLiteral("txtAntwoord"), 2040, 4920, 1575, o.antwoordHoogte);
    txtAntwoord->setFont(designFont(QString::fromLatin1(SansSerif), 24, true));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setBackColor(o.speelveld);
    txtAntwoord->setForeColor(Wit);
    // klaarzetten enables the box, and rondeEinde disables it again.
    txtAntwoord->setEnabled(false);

    // The buttons.
    Cmdstop = maak(this, KnopRij{.naam = "Cmdstop",
                                 .plaats = {3720, 4920, 975, 855},
                                 .achterkleur = 0x00000080,
                                 .plaatje = "common/stop",
                                 .tip = "stop"});
    // Hidden until klaarzetten, and hidden again by rondeEinde.
    cmdoeifout = maak(this, KnopRij{.naam = "cmdoeifout",
                                    .plaats = {o.oeiLeft, 4920, 975, 855},
                                    .achterkleur = 0x00FF8080,
                                    .plaatje = "common/oudemanschrik",
                                    .tip = "Oei een fout !",
                                    .zichtbaar = false});
    // All start buttons sit on one spot; only the one with the chosen range's index is shown, so
    // cmdStart[i] belongs to cmdcijfer[i].
    for (int i = 0; i < n; ++i)
        cmdStart.push_back(maak(this, KnopRij{.naam = "cmdStart",
                                              .index = i,
                                              .plaats = {4920, 4920, 975, 855},
                                              .achterkleur = 0x00C000C0,
                                              .plaatje = "common/start",
                                              .tip = "start"}));
    for (int i = 0; i < n; ++i) {
        // The QByteArray holds the bytes that .caption points to, and it lives until maak has
        // returned.
        const QByteArray caption = bereikCaption(i, n).toLatin1();
        // Index i goes to column i % 9 of row i / 9: index 11 is column 2 of the second row. With
        // a slot design only button 0 starts enabled.
        cmdcijfer.push_back(
            maak(this, KnopRij{.naam = "cmdcijfer",
                               .index = i,
                               .plaats = {o.knopLeft[size_t(i % 9)], o.rijTop[i / 9], o.knopBreedte, 630},
                               .caption = caption.constData(),
                               .letter = {"Arial", 12, true},
                               .achterkleur = ontwerpKleur(i),
                               .aan = !o.slot || i == 0}));
    }

    // The clock panel.
    Frame1 = new Frame(this, QStringLiteral("Frame1"), o.klokLeft, 4800, o.klokBreedte, 960);
    Frame1->setBackColor(o.achtergrond);
    auto klok = [&](const char* naam, Plaats p, const char* caption) {
        return maak(
            Frame1,
            LabelRij{.naam = naam, .plaats = p, .caption = caption, .letter = Klein, .achterkleur = o.achtergrond});
    };
    // The "#" placeholders stay until Timer1's first tick fills in the date and time.
    LblVandaag = klok("LblVandaag", {135, 270, 1275, 195}, "Vandaag :");
    Lblmoment = klok("Lblmoment", {960, o.momentTop, 1830, 195}, "#");
    Lbltijd = klok("Lbltijd", {135, 585, 1320, 195}, "Tijdstip :");
    Lblnu = klok("Lblnu", {1560, 600, 1230, 195}, "#");

    // The clock runs from now on, shown or hidden; the countdown waits for a round, the fall for
    // its first sum.
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 1000, true);
    // Enabled but with interval 0, so it does not run (running() needs an interval above 0) until
    // cmdStart_Click gives it 1000.
    Tmrchrono = new Timer(this, QStringLiteral("Tmrchrono"), 0, true);
    // Moves the sum every 100 ms once klaarzetten enables it.
    tmrval = new Timer(this, QStringLiteral("tmrval"), 100, false);

    // The keyboard: the answer box first during a round, otherwise the range buttons.
    std::vector<QWidget*> tabs{txtAntwoord, cmdoeifout};
    // The answer box comes first, so it leads the tab order during a round; between rounds it is
    // disabled and the range buttons lead.
    tabs.insert(tabs.end(), cmdcijfer.begin(), cmdcijfer.end());
    tabs.insert(tabs.end(), cmdStart.begin(), cmdStart.end());
    tabs.push_back(Cmdstop);
    setTabOrder(tabs);
    setClientSize(o.breedte, o.hoogte);

    // Events.
    connect(Cmdstop, &Button::Click, this, &frmTraining::Cmdstop_Click);
    connect(cmdoeifout, &Button::Click, this, &frmTraining::cmdoeifout_Click);
    connect(cmdoeifout, &Button::MouseMove, this, &frmTraining::cmdoeifout_MouseMove);
    connect(txtAntwoord, &TextBox::Click, this, &frmTraining::txtAntwoord_Click);
    connect(txtAntwoord, &TextBox::Change, this, &frmTraining::txtAntwoord_Change);
    for (int i = 0; i < n; ++i) {
        // Each lambda captures its own i, so one handler serves every button of the array.
        connect(cmdcijfer[size_t(i)], &Button::Click, this, [this, i] { cmdcijfer_Click(i); });
        connect(cmdStart[size_t(i)], &Button::Click, this, [this, i] { cmdStart_Click(i); });
        if (o.hintbalk)
            connect(cmdcijfer[size_t(i)], &Button::MouseMove, this,
                    [this, i](const MouseArgs& a) { cmdcijfer_MouseMove(i, a); });
    }
    connect(Timer1, &Timer::Tick, this, &frmTraining::Timer1_Timer);
    connect(Tmrchrono, &Timer::Tick, this, &frmTraining::Tmrchrono_Timer);
    connect(tmrval, &Timer::Tick, this, &frmTraining::tmrval_Timer);
}

// ================================================================ opening, stop, clock

void frmTraining::Form_Load() { openingsstappen(); }

// The opening steps run again here, so each activation hides the start buttons again and, in slot
// designs, locks the range buttons again.
void frmTraining::Form_Activate() { openingsstappen(); }

// Hiding every start button means no round can start before a range is chosen.
void frmTraining::openingsstappen() {
    Cmdstop->show();
    centreerVenster(*this);
    for (Button* b : cmdStart) b->hide();
    if (ontwerp_.slot) slotErop();
}

// Only buttons 1 to 8 are locked, and any from 9 up keep their state; the window needs at least 9
// range buttons.
void frmTraining::slotErop() {
    for (int i = 1; i <= 8; ++i) cmdcijfer[size_t(i)]->setEnabled(false);
    cmdcijfer[0]->setEnabled(true);
}

// Resets the round count, the rating and the running total, then hands the child over to the
// chooser window.
void frmTraining::Cmdstop_Click() {
    Lbltotaal->setCaption(QStringLiteral("0"));

    // The range buttons as the next visit offers them; the drills up to 20 lock theirs again when
    // they are shown.
    if (aantal() == 18) {
        // Two rows: every button is shown and enabled, and each row gets its design colour back,
        // undoing the orange of cmdcijfer_Click.
        for (Button* b : cmdcijfer) {
            b->show();
            b->setEnabled(true);
        }
        for (int i = 0; i < 18; ++i) cmdcijfer[size_t(i)]->setBackColor(ontwerpKleur(i));
    } else {
        // With slot, the buttons stay as they are here; openingsstappen locks them again on the
        // next visit.
        for (Button* b : cmdcijfer) {
            b->setBackColor(Oranje);
            if (!ontwerp_.slot) b->setEnabled(true);
        }
    }

    lblmemo->setCaption(QString());
    lblmemo->hide();
    for (Picture* p : {Imgpotloodrood, Imgpotloodgroen, Imgpotloodgeel, Imgpotloodblauw}) p->hide();

    // The only place where the total across rounds goes back to 0.
    samenJuist = 0;
    lbltelop->setCaption(QStringLiteral("0"));

    // Without its chooser (a build without the shell) the window stays where it is rather than
    // leaving the child with no window at all.
    Form* kiezer = Forms::byName(QString::fromLatin1(ontwerp_.kiezer));
    if (!kiezer) return;
    // Showing the chooser before hiding this window keeps a window on screen throughout.
    kiezer->Show();
    Hide();
}

// Ticks every 1000 ms from creation. It reads zolp::clock::now, so a test can set the time it
// shows.
void frmTraining::Timer1_Timer() {
    const QDateTime nu = zolp::clock::now();
    Lblnu->setCaption(nl::tijd(nu.time()));
    Lblmoment->setCaption(nl::datum(nu.date(), QStringLiteral("dd  mmmm  yyyy")));
}

// ================================================================ oops button, answer box, hints

void frmTraining::cmdoeifout_Click() {
    // The focus goes back to the box so that typing can go on at once.
    txtAntwoord->setText(QString());
    txtAntwoord->setFocus();
}

void frmTraining::cmdoeifout_MouseMove(const MouseArgs&) {
    lblTip1->setCaption(QStringLiteral("Met een klik wis je een fout antwoord "));
}

// A click on the box throws away what was typed.
void frmTraining::txtAntwoord_Click() { txtAntwoord->setText(QString()); }

void frmTraining::cmdcijfer_MouseMove(int Index, const MouseArgs&) {
    lblmemo2->setCaption(Index < 9 ? HintEenheden : HintTientallen);
}

void frmTraining::Form_MouseMove(const MouseArgs&) {
    // A null check, because the label exists only in designs with hintbalk.
    if (lblmemo2) lblmemo2->setCaption(QStringLiteral(" "));
}

// ================================================================ range choice and round start

void frmTraining::cmdcijfer_Click(int Index) {
    // All range buttons turn orange first, so the pressed one ends up as the only red one. That
    // single red button marks the round's range from here on.
    for (Button* b : cmdStart) b->hide();
    for (Button* b : cmdcijfer) b->setBackColor(Oranje);
    cmdStart[size_t(Index)]->show();
    for (Button* b : cmdcijfer) b->hide();
    Button* gekozen = cmdcijfer[size_t(Index)];
    gekozen->show();
    gekozen->setBackColor(Rood);
    // Disabled so that clicking the visible chosen button cannot run this handler again.
    gekozen->setEnabled(false);
    // Relies on designs with hintBijKlik0 also having hintbalk, since lblmemo2 exists only then.
    if (ontwerp_.hintBijKlik0 && Index == 0) lblmemo2->setCaption(HintEenheden);
    // The pressed button has hidden itself: the keyboard goes on from its start button.
    cmdStart[size_t(Index)]->setFocus();
}

// juist goes to 0 and seconden to 60. The first sum also enables tmrval through klaarzetten. The
// countdown then gets interval 1000, and setInterval restarts its count, so the first tick falls
// 1000 ms after the start button is pressed.
void frmTraining::cmdStart_Click(int Index) {
    juist = 0;
    seconden = 60;
    nieuweSom(Index);
    Tmrchrono->setInterval(1000);
    Tmrchrono->setEnabled(true);
    Lbltotaal->setCaption(QString::number(juist));
}

// ================================================================ new sum, fall, answer check

void frmTraining::klaarzetten() {
    // Switches the window to the in-round state: the oops button and answer box on, the stop and
    // start buttons off, the cover away, and the last rating cleared. It runs for every new sum,
    // not only the first.
    cmdoeifout->show();
    txtAntwoord->setEnabled(true);
    txtAntwoord->setFocus();
    lblvalprobleem->show();
    tmrval->setEnabled(true);
    Cmdstop->hide();
    for (Button* b : cmdStart) b->hide();
    Picpaddestoel->hide();
    Picture1->show();
    lblmemo->setCaption(QString());
    for (Picture* p : {Imgpotloodrood, Imgpotloodgroen, Imgpotloodgeel, Imgpotloodblauw}) p->hide();
    lblmemo->hide();
}

void frmTraining::nieuweSom(int bereik) {
    klaarzetten();
    // Each draw first mixes the clock into the generator.
    herzaai();
    // Fills velden.getal1 and velden.getal2 for this window and range, and uitkomst is derived
    // from them next.
    trekSom(venster(), bereik, randomSource(), velden);
    tmrval->setEnabled(true);
    lblvalprobleem->show();
    velden.uitkomst = uitkomstVan(venster(), velden.getal1, velden.getal2);
    bovenaan();
}

// getal1 7 and getal2 5 in an addition window give "7 + 5 = ?". zelfcontrole compares the falling
// label's caption with this text.
QString frmTraining::somTekst() const {
    return QString::number(velden.getal1) + (isAftrekking(venster()) ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
           QString::number(velden.getal2) + QStringLiteral(" ") + QStringLiteral("=") + QStringLiteral(" ") +
           QStringLiteral("?");
}

void frmTraining::bovenaan() {
    lblvalprobleem->setCaption(somTekst());
    // r is in [0, 1), so the left edge runs from 0 up to, but never reaching, ScaleWidth - Width.
    // With a spare width of 2640, r = 0.5 puts the sum at 1320.
    const double r = trekFractie();
    lblvalprobleem->Move((Picture1->ScaleWidth() - lblvalprobleem->Width()) * r, 0);
    // Any answer typed for the previous sum is dropped.
    txtAntwoord->setText(QString());
}

void frmTraining::tmrval_Timer() {
    // The sum drops 20 per 100 ms tick. With a height of 495 and a ScaleHeight of 4335 it crosses
    // the bottom once Top passes 3840, on the 193rd tick, about 19.3 s after it appeared.
    lblvalprobleem->setTop(lblvalprobleem->Top() + 20);
    if (lblvalprobleem->Top() + lblvalprobleem->Height() > Picture1->ScaleHeight()) somGevallen();
}

// A sum that reaches the bottom is replaced by a new one in the chosen range, which is found by
// its red button; no count changes.
void frmTraining::somGevallen() {
    tmrval->setEnabled(true);
    lblvalprobleem->show();
    for (int i = 0; i < aantal(); ++i)
        if (cmdcijfer[size_t(i)]->BackColor() == Rood) nieuweSom(i);
    velden.uitkomst = uitkomstVan(venster(), velden.getal1, velden.getal2);
    bovenaan();
}

void frmTraining::txtAntwoord_Change() {
    if (!txtAntwoord->text().isEmpty() && !leesAntwoord(txtAntwoord->text())) {
        // The timers go on while the box is open: the sum falls, may be replaced, and the round
        // may even end. Afterwards only the box is emptied, which ends the check.
        msgbox::show(QStringLiteral("Je mag alleen cijfers invoegen"), QMessageBox::Information,
                     QStringLiteral("Let eens op !!"));
        txtAntwoord->setText(QString());
    }

    // Reached with an empty box both after a rejected entry and when the box was already empty.
    const QString tekst = txtAntwoord->text();
    if (tekst.isEmpty()) return;
    const std::optional<double> waarde = leesAntwoord(tekst);
    // The answer must equal uitkomst exactly. For 12, the inputs "12", " 12 " and "12,0" all
    // match, since leesAntwoord reads the Dutch decimal comma.
    if (!waarde || *waarde != double(velden.uitkomst)) return;
    for (int i = 0; i < aantal(); ++i) {
        if (cmdcijfer[size_t(i)]->BackColor() != Rood) continue;
        nieuweSom(i);
        // qMin comes before the qint16 cast, so the counts stop at 32767 instead of wrapping to a
        // negative number.
        juist = qint16(qMin(juist + 1, MaxTeller));
        samenJuist = qint16(qMin(samenJuist + 1, MaxTeller));
        lbltelop->setCaption(QString::number(samenJuist));
        Lbltotaal->setCaption(QString::number(juist));
        txtAntwoord->setText(QString());
    }
}

// ================================================================ countdown, round end, rating

void frmTraining::Tmrchrono_Timer() {
    // seconden goes 60 to 59 on the first tick and reaches 0 on the 60th. The round ends on the
    // 61st tick, about 61 s after the start.
    if (seconden != 0) {
        --seconden;
        Lblchrono->setCaption(QString::number(seconden));
        return;
    }
    rondeEinde();
    beoordeel();
}

void frmTraining::rondeEinde() {
    Picpaddestoel->show();
    lblvalprobleem->hide();
    for (Button* b : cmdStart) b->hide();
    for (Button* b : cmdcijfer) b->show();
    // All range buttons are enabled first, and slotErop then locks 1 to 8 again in slot designs.
    for (Button* b : cmdcijfer) b->setEnabled(true);
    if (ontwerp_.slot) slotErop();
    cmdoeifout->hide();
    Cmdstop->show();
    if (aantal() == 18)
        for (int i = 0; i < 18; ++i) cmdcijfer[size_t(i)]->setBackColor(ontwerpKleur(i));
    // With tmrval disabled, zelfcontrole treats the window as between rounds.
    Tmrchrono->setEnabled(false);
    tmrval->setEnabled(false);
    txtAntwoord->setEnabled(false);
}

void frmTraining::beoordeel() {
    // The score is Lbltotaal's caption, which equals juist.
    const Oordeel o = drills::beoordeel(venster(), Lbltotaal->Caption().toInt());
    // The band tables cover every score, so this return only guards against an empty rating.
    if (o.potloden.empty()) return;
    lblmemo->show();
    lblmemo->setCaption(o.tekst);
    lblmemo->setBackColor(o.achterkleur);
    lblmemo->setForeColor(o.voorkleur);
    // Every pencil of a holding band is shown. The front-most red, green, yellow, blue stacking
    // from createControls leaves only Oordeel::zichtbaar's pencil in sight.
    for (Potlood p : o.potloden) {
        switch (p) {
        case Potlood::rood: Imgpotloodrood->show(); break;
        case Potlood::groen: Imgpotloodgroen->show(); break;
        case Potlood::geel: Imgpotloodgeel->show(); break;
        case Potlood::blauw: Imgpotloodblauw->show(); break;
        }
    }
}

// ================================================================ self-check

QString frmTraining::zelfcontrole() const {
    // Returns an empty string when the window holds together, otherwise a text naming the first
    // broken rule. The checks for both states come first, then those of the current state.
    if (!isLoaded()) return {};
    int rood = 0, zichtbaar = 0, starts = 0;
    for (const Button* b : cmdcijfer) {
        if (b->BackColor() == Rood) ++rood;
        if (!b->isHidden()) ++zichtbaar;
    }
    for (const Button* b : cmdStart)
        if (!b->isHidden()) ++starts;
    if (rood > 1) return QStringLiteral("%1 range buttons are red").arg(rood);
    if (starts > 1) return QStringLiteral("%1 start buttons are visible").arg(starts);
    if (seconden < 0 || seconden > 60) return QStringLiteral("%1 seconds left").arg(seconden);
    if (lbltelop->Caption() != QString::number(samenJuist))
        return QStringLiteral("the running total shows %1 but is %2").arg(lbltelop->Caption()).arg(samenJuist);
    // Catches a sum drawn without its expected answer being derived again.
    if (velden.uitkomst != uitkomstVan(venster(), velden.getal1, velden.getal2))
        return QStringLiteral("the expected answer %1 is not that of the sum").arg(velden.uitkomst);

    // tmrval being enabled is what marks a running round.
    if (!tmrval->Enabled()) {
        // Between rounds: no sum, no answer, the way out.
        if (Tmrchrono->Enabled() && Tmrchrono->Interval() > 0)
            return QStringLiteral("the countdown runs without a round");
        if (Cmdstop->isHidden()) return QStringLiteral("no stop button between rounds");
        if (txtAntwoord->isEnabled()) return QStringLiteral("the answer box takes input between rounds");
        if (!lblvalprobleem->isHidden()) return QStringLiteral("a sum is shown between rounds");
        if (!cmdoeifout->isHidden()) return QStringLiteral("the oops button is shown between rounds");
        return {};
    }
    // A round runs.
    if (!Tmrchrono->running()) return QStringLiteral("sums fall without a countdown");
    if (!Cmdstop->isHidden()) return QStringLiteral("the stop button is shown during a round");
    if (starts > 0) return QStringLiteral("a start button is shown during a round");
    if (!txtAntwoord->isEnabled()) return QStringLiteral("the answer box is disabled during a round");
    if (lblvalprobleem->isHidden() || !Picpaddestoel->isHidden()) return QStringLiteral("the sum is not in sight");
    // Exactly one range button may be red and exactly one visible: the chosen one.
    if (rood != 1 || zichtbaar != 1) return QStringLiteral("the chosen range is not alone and red during a round");
    if (lblvalprobleem->Caption() != somTekst())
        return QStringLiteral("the playfield shows %1 for %2").arg(lblvalprobleem->Caption(), somTekst());
    // tmrval_Timer replaces the sum on the same tick it crosses the bottom, so it should never be
    // seen past the bottom.
    if (lblvalprobleem->Top() + lblvalprobleem->Height() > Picture1->ScaleHeight())
        return QStringLiteral("the sum has fallen out of the playfield");
    return {};
}
