/*
 * Builds the number-line board from the window's Venster row and runs one sum across the four
 * button handlers. createControls places every control in twips from the row and its family. trek
 * draws a Som and keeps its fields in the qint16 members; getallen rebuilds a Som from those
 * fields whenever a step needs its numbers. Start, to-ten and further each hide their own button
 * and show the next, so the visible buttons run cmdStart, cmdnaar10, cmdverder, then cmdStart with
 * cmdstop2. wisBord, toonSom and wisSplitsing clear what a new sum or a stop must not keep, and
 * zelfcontrole checks the board against these steps.
 */
#include "frmDraad.h"

#include "common/ontwerp.h"
#include "common/random.h"
#include "common/units.h"

using namespace zolp;
using namespace zolp::draad;
using namespace zolp::ontwerp;

// ================================================================ the design
//
// Every number below is the design's: twips from the top left of the client area, colour numbers
// &HBBGGRR, font sizes in points. Controls are created back to front.

namespace {

constexpr quint32 Blauw = 0x00FF9E3E;  // the top panel and everything on it
constexpr quint32 Bruin = 0x00000080;  // posts, number labels, the stop button
constexpr quint32 Gras = 0x00259500;   // the grass band
constexpr quint32 Grijs = 0x00C0C0C0;  // a wire dot the bird has not stood on
constexpr quint32 Groen = 0x0000FF00;  // a wire dot the bird has stood on in this sum
constexpr quint32 Rood = 0x000000C0;   // the placeholder dots
constexpr quint32 Wit = 0x00FFFFFF;
constexpr quint32 Paars = 0x00C000C0;   // the start button
constexpr quint32 Uitleg = 0x009F6B00;  // the explanation line

constexpr Letter Somletter{"Arial", 27.75};

// The wire dots stand 570 twips apart.
constexpr int stipLeft(int p) { return 120 + 570 * p; }
// The dots are 195-twip circles; the last one, p = 20, has Left 120 + 570 × 20 = 11520, the x
// where Line1 ends.
constexpr int StipTop = 4320, StipMaat = 195;

// The birds: Top 3720, higher on the posts at 0, 10 and 20.
constexpr int vogelTop(int p) { return p == 0 || p == 20 ? 3360 : p == 10 ? 3480 : 3720; }

// The number labels, height 495 at Top 4560, centred under their dot; the first and last of the
// two- and three-digit windows as wide as the posts they stand on.
struct GetalVak {
    int left, width;
};
// Every label is centred on its dot's centre, 217.5 + 570p: within 20, p = 12 gives Left 30 + 6840
// = 6870 and width 375, so its centre is 6870 + 187.5 = 7057.5, the same as dot 12's 6960 + 97.5.
GetalVak getalVak(Familie f, int p) {
    if (f == Familie::Tot20) return p < 10 ? GetalVak{90 + 570 * p, 255} : GetalVak{30 + 570 * p, 375};
    // Outside 20, the labels at 0 and 20 take the Left and 615 width of the posts under them
    // (paalLeft 0 and 11280).
    if (p == 0) return {0, 615};
    if (p == 20) return {11280, 615};
    return f == Familie::Tweecijferig ? GetalVak{30 + 570 * p, 375} : GetalVak{570 * p - 30, 495};
}
// Smaller type for the longer numbers; the 18 after the switch is reached only for a value outside
// the three families.
double getalPunten(Familie f) {
    switch (f) {
    case Familie::Tot20: return 18;
    case Familie::Tweecijferig: return 14.25;
    case Familie::Driecijferig: return 9.75;
    }
    return 18;
}
// The fixed labels of the windows within 20 are named in the order they were drawn: 0, 10 and 20
// first, then 1 to 9 and 11 to 19.
QString getalLabelNaam(Familie f, int p) {
    if (f != Familie::Tot20) return arrayName(QStringLiteral("lblcif"), p);
    // Worked through: p = 0, 10 and 20 give Label1, Label2 and Label3; p = 5 gives Label8, p = 11
    // gives Label13 and p = 19 gives Label21.
    const int n = p == 0 ? 1 : p == 10 ? 2 : p == 20 ? 3 : p < 10 ? p + 3 : p + 2;
    return QStringLiteral("Label%1").arg(n);
}

// A filled shape whose border has the fill colour, so no outline shows against it.
Shape* paneel(QWidget* parent, const char* naam, Plaats p, Shape::Kind soort, quint32 kleur) {
    return maak(
        parent,
        VormRij{.naam = naam, .plaats = p, .soort = soort, .gevuld = true, .vulkleur = kleur, .randkleur = kleur});
}

}  // namespace

// venster_ is a reference to the table row, so the row must outlive the form.
frmDraad::frmDraad(Naam naam) : venster_(draad::venster(naam)) {}

void frmDraad::createControls() {
    const Venster& v = venster_;
    const Familie f = v.familie;
    // The operator shown in lblplus, lblplus2 and lblplus3.
    const char* teken = v.optellen ? "+" : "-";

    setCaption(QString::fromUtf8(v.caption));
    setBorder(Border::Sizable);
    setBackColor(Wit);

    // The top panel.
    Shape5 = paneel(this, "Shape5", {0, 0, v.shape5Width, 2535}, Shape::Rectangle, Blauw);
    Shape25 = paneel(this, "Shape25", v.shape25, Shape::RoundedRectangle, Blauw);

    // The birds, behind the posts and the wire they sit on.
    const QString vogel = v.optellen ? QStringLiteral("common/vogel") : QStringLiteral("common/vogellinks");
    // Addition windows use the bird facing one way, subtraction the other; every bird starts
    // hidden until the first start.
    for (int p = 0; p < Plaatsen; ++p) {
        imghum[p] = new Picture(this, arrayName(QStringLiteral("imghum"), p), (*v.vogelLeft)[p], vogelTop(p), 600, 960);
        imghum[p]->setPicture(vogel, QSize(40, 64));
        imghum[p]->hide();
    }

    // The posts under 0, 10 and 20, and the wire.
    Shape* palen[3];
    // The middle post stands 120 twips lower than the outer two, the same step as vogelTop (3480
    // at 10 against 3360 at 0 and 20).
    const int paalLeft[3] = {0, 5640, 11280}, paalTop[3] = {3960, 4080, 3960};
    for (int i = 0; i < 3; ++i) {
        // The names Shape1, Shape2 and Shape3 come from the loop index.
        const QByteArray naam = "Shape" + QByteArray::number(i + 1);
        palen[i] = maak(this, VormRij{.naam = naam.constData(),
                                      .plaats = {paalLeft[i], paalTop[i], 615, 2055},
                                      .soort = Shape::RoundedRectangle,
                                      .gevuld = true,
                                      .vulkleur = Bruin});
    }
    Shape1 = palen[0];
    Shape2 = palen[1];
    Shape3 = palen[2];
    // The wire, from x 240 to 11520 at y 4440, three units thick, colour 0.
    Line1 = new Line(this, QStringLiteral("Line1"), 240, 4440, 11520, 4440, 3, 0x00000000);

    // The wire dots and the number labels.
    for (int p = 0; p < Plaatsen; ++p)
        Shpdraad[p] = maak(this, VormRij{.naam = "Shpdraad",
                                         .index = p,
                                         .plaats = {stipLeft(p), StipTop, StipMaat, StipMaat},
                                         .soort = Shape::Circle,
                                         .gevuld = true,
                                         .vulkleur = Grijs});
    for (int p = 0; p < Plaatsen; ++p) {
        const GetalVak g = getalVak(f, p);
        Label* l = new Label(this, getalLabelNaam(f, p), g.left, 4560, g.width, 495);
        l->setFont(designFont(QStringLiteral("Arial"), getalPunten(f)));
        l->setForeColor(Wit);
        l->setBackColor(Bruin);
        l->setAlignment(Qt::AlignHCenter);
        // Only the labels within 20 get a fixed number; the others are renumbered by zetGetallen
        // after each draw.
        if (f == Familie::Tot20) l->setCaption(QString::number(p));
        getalLabel[p] = l;
    }

    // The sum line, left to right.
    Label** somlijn[] = {&lblmult1,   &lblplus,  &lblmult2,   &lblgelijk,  &lblgetal1b, &lblplus2,
                         &lblgetal2b, &lblplus3, &lblgetal2c, &lblgelijk2, &lbluitkomst};
    const char* somNamen[] = {"lblmult1",   "lblplus",  "lblmult2",   "lblgelijk",  "lblgetal1b", "lblplus2",
                              "lblgetal2b", "lblplus3", "lblgetal2c", "lblgelijk2", "lbluitkomst"};
    const char* somTekst[] = {"", teken, "", "=", "", teken, "", teken, "", "=", ""};
    // somlijn, somNamen, somTekst and v.somlijn are parallel: entry i names, captions and places
    // the same label, so all four must keep the same order.
    for (size_t i = 0; i < std::size(somlijn); ++i) {
        const SomVak& s = v.somlijn[i];
        *somlijn[i] = maak(this, LabelRij{.naam = somNamen[i],
                                          .plaats = {s.left, v.somTop, s.width, 735},
                                          .caption = somTekst[i],
                                          .letter = Somletter,
                                          .achterkleur = Blauw,
                                          .uitlijning = Qt::AlignHCenter});
    }

    // The grass band and the logo.
    Shape4 = paneel(this, "Shape4", {0, 5760, 11895, 2175}, Shape::Rectangle, Gras);
    Image2 = maak(this, PlaatjeRij{.naam = "Image2",
                                   .plaats = {11280, v.image2Top, 480, 420},
                                   .plaatje = "common/hondje",
                                   .pixels = {32, 28}});

    // The split under the second number, and the placeholder dots on top of their boxes.
    lnetot10 = new Line(this, QStringLiteral("lnetot10"), v.lnetot10.van.x, v.lnetot10.van.y, v.lnetot10.naar.x,
                        v.lnetot10.naar.y, 3, syscolour::WindowText);
    lneverder10 = new Line(this, QStringLiteral("lneverder10"), v.lneverder10.van.x, v.lneverder10.van.y,
                           v.lneverder10.naar.x, v.lneverder10.naar.y, 3, syscolour::WindowText);
    lnetot10->hide();
    lneverder10->hide();
    // A hidden 615 × 615 split box on the panel colour.
    auto splitsvak = [&](const char* naam, Punt p) {
        return maak(this, LabelRij{.naam = naam,
                                   .plaats = {p.x, p.y, 615, 615},
                                   .letter = Somletter,
                                   .achterkleur = Blauw,
                                   .uitlijning = Qt::AlignHCenter,
                                   .zichtbaar = false});
    };
    lbltot10b = splitsvak("lbltot10b", v.tot10b);
    lblverder10b = splitsvak("lblverder10b", v.verder10b);
    // Stores the dot in shpstip at its own index, so an element never created stays null.
    auto stip = [&](int index, Punt p) {
        shpstip[size_t(index)] = maak(this, VormRij{.naam = "shpstip",
                                                    .index = index,
                                                    .plaats = {p.x, p.y, 135, 255},
                                                    .soort = Shape::Circle,
                                                    .gevuld = true,
                                                    .vulkleur = Rood,
                                                    .randDikte = 6,
                                                    .randkleur = Rood,
                                                    .zichtbaar = false});
    };
    // The dot in lblverder10b goes to element 0 when adding and 2 when subtracting, the element
    // stipVerder() reads; element 1 always holds the dot in lblgetal2c.
    stip(v.optellen ? 0 : 2, v.stipVerder);
    stip(1, v.stipGetal2c);

    lbluitleg = maak(this, LabelRij{.naam = "lbluitleg",
                                    .plaats = {0, 7200, 11895, 495},
                                    .caption = v.uitleg,
                                    .letter = {"Arial", 15.75, true},
                                    .voorkleur = Wit,
                                    .achterkleur = Uitleg,
                                    .uitlijning = Qt::AlignHCenter});
    lbluitleg->setToolTip(QStringLiteral("leg uit"));

    // The buttons.
    const char* vliegvogel = v.optellen ? "common/vliegvogel" : "common/vliegvogellinks";
    cmdstop2 = maak(this, KnopRij{.naam = "cmdstop2",
                                  .plaats = {600, 6120, 1815, 855},
                                  .achterkleur = Bruin,
                                  .plaatje = "common/stop",
                                  .tip = "stop !",
                                  .zichtbaar = false});
    // cmdStart is the only button visible at first, which zelfcontrole accepts as the step
    // "cmdStart".
    cmdStart = maak(this, KnopRij{.naam = "cmdStart",
                                  .plaats = {v.startLeft, 6120, 1815, 855},
                                  .achterkleur = Paars,
                                  .plaatje = "common/start",
                                  .tip = v.startTip});
    cmdnaar10 = maak(this, KnopRij{.naam = "cmdnaar10",
                                   .plaats = {v.naar10Left, 6120, 1815, 855},
                                   .achterkleur = Wit,
                                   .plaatje = vliegvogel,
                                   .pixels = {63, 48},
                                   .tip = v.stapTip,
                                   .zichtbaar = false});
    cmdverder = maak(this, KnopRij{.naam = "cmdverder",
                                   .plaats = {v.verderLeft, 6120, 1815, 855},
                                   .achterkleur = Wit,
                                   .plaatje = vliegvogel,
                                   .pixels = {63, 48},
                                   .tip = v.stapTip,
                                   .zichtbaar = false});

    // The tab order is reversed for the windows outside 20.
    if (binnen20()) setTabOrder({cmdStart, cmdnaar10, cmdverder, cmdstop2});
    else setTabOrder({cmdverder, cmdnaar10, cmdStart, cmdstop2});
    setClientSize(11880, 7935);

    // Each button's click runs its handler below; these handlers are the only place the buttons
    // are shown or hidden after creation.
    connect(cmdStart, &Button::Click, this, &frmDraad::cmdStart_Click);
    connect(cmdnaar10, &Button::Click, this, &frmDraad::cmdnaar10_Click);
    connect(cmdverder, &Button::Click, this, &frmDraad::cmdverder_Click);
    connect(cmdstop2, &Button::Click, this, &frmDraad::cmdstop2_Click);
}

// ================================================================ opening and activation

void frmDraad::Form_Load() {
    // Within 20 the board is cleared only here, once; the other windows clear on every activation
    // instead.
    if (binnen20()) wisBord();
    centreerVenster(*this);
}

// The windows within 20 have no activate handler: a sum broken off by a visit to another window
// is still there when the child comes back. The others centre and clear the board every time.
void frmDraad::Form_Activate() {
    if (binnen20()) return;
    centreerVenster(*this);
    wisBord();
}

// ================================================================ the buttons

void frmDraad::cmdStart_Click() {
    // wisSplitsing runs before the new sum so no split line or split number of the previous sum
    // remains.
    wisSplitsing();
    cmdnaar10->show();
    cmdStart->hide();
    cmdstop2->hide();
    // wisBord hides the birds, greys every dot and hides the operators; toonSom then shows the
    // operators again, leaving an empty sum line for the new numbers.
    wisBord();
    toonSom();
    // trek must come before getallen, which reads the fields trek stores.
    trek();
    const Getallen g = getallen();
    lblgetal1b->setCaption(QString::number(g.eerste));
    lblmult1->setCaption(QString::number(g.eerste));
    lblmult2->setCaption(QString::number(g.tweede));
    // For 7 + 6 within 20, g.start is 7, so the bird lands and the dot turns green at 7.
    zetVogel(g.start);
    groen(g.start);
    // The focus follows the next button only within 20.
    if (binnen20()) cmdnaar10->setFocus();
}

void frmDraad::cmdnaar10_Click() {
    const Getallen g = getallen();
    cmdverder->show();
    cmdnaar10->hide();
    zetVogel(10);
    // For 7 + 6 within 20 this shows tot10, 10 − 7 = 3, the part of the second number that reaches
    // 10.
    lblgetal2b->setCaption(QString::number(g.naarTien));
    groen(10);
    if (binnen20()) cmdverder->setFocus();
    lbltot10b->show();
    lnetot10->show();
    // The split box under the second number repeats the part just shown in lblgetal2b.
    lbltot10b->setCaption(lblgetal2b->Caption());
    lblverder10b->show();
    lneverder10->show();
    // The red dots stand in for the rest until the further step fills lblgetal2c and lblverder10b.
    stipVerder()->show();
    stipGetal2c()->show();
}

void frmDraad::cmdverder_Click() {
    const Getallen g = getallen();
    cmdStart->show();
    cmdverder->hide();
    cmdstop2->show();
    zetVogel(g.eind);
    // For 7 + 6 the rest is 6 − 3 = 3 and the result 13, where the bird lands.
    lblgetal2c->setCaption(QString::number(g.rest));
    lbluitkomst->setCaption(QString::number(g.uitkomst));
    groen(g.eind);
    if (binnen20()) cmdStart->setFocus();
    stipVerder()->hide();
    stipGetal2c()->hide();
    // The second split box repeats the rest; the split lines stay visible until the next start or
    // stop.
    lblverder10b->setCaption(lblgetal2c->Caption());
}

void frmDraad::cmdstop2_Click() {
    // When no form has that name, the menu is not shown but this window still hides.
    if (Form* menu = Forms::byName(QStringLiteral("frmbasis"))) menu->Show();
    Hide();
    wisBord();
    wisSplitsing();
}

// ================================================================ resets

void frmDraad::wisBord() {
    for (Picture* vogel : imghum) vogel->hide();
    for (Shape* stip : Shpdraad) stip->setFill(Grijs);
    // Only the numbers are emptied; lblmult1 and lblmult2 keep their text but are hidden with the
    // operators.
    for (Label* l : {lblgetal1b, lblgetal2b, lblgetal2c, lbluitkomst}) l->setCaption(QString());
    for (Label* l : {lblmult1, lblmult2, lblplus, lblplus2, lblplus3, lblgelijk, lblgelijk2}) l->hide();
}

void frmDraad::toonSom() {
    // lblgetal1b is not emptied here; cmdStart_Click sets it right after the draw.
    for (Label* l : {lblgetal2b, lblgetal2c, lbluitkomst}) l->setCaption(QString());
    for (Label* l : {lblmult1, lblmult2, lblplus, lblplus2, lblplus3, lblgelijk, lblgelijk2}) l->show();
}

void frmDraad::wisSplitsing() {
    lnetot10->hide();
    lneverder10->hide();
    // Once shown, the split boxes stay visible: empty, they cannot be told from the panel.
    lbltot10b->setCaption(QString());
    lblverder10b->setCaption(QString());
}

// ================================================================ the draw and the numbers

void frmDraad::trek() {
    // The draw is stored field by field as qint16, and getallen rebuilds the Som from these
    // fields.
    const Som s = trekSom(randomSource(), familie(), optellen());
    getal1 = qint16(s.getal1);
    getal2 = qint16(s.getal2);
    som = qint16(s.som);
    tot10 = qint16(s.tot10);
    eenheid = qint16(s.eenheid);
    tiental = qint16(s.tiental);
    tientallen = qint16(s.tientallen);
    honderdtal = qint16(s.honderdtal);
    honderdtallen = qint16(s.honderdtallen);
    plaats = qint16(s.plaats);
    aanvulling = qint16(s.aanvulling);
    // Outside 20 the wire shows other numbers for each sum.
    if (!binnen20()) zetGetallen();
}

void frmDraad::zetGetallen() {
    // Label k shows basis + k: with honderdtallen 300 and tientallen 40 the wire reads 340 to 360.
    const int basis = honderdtallen + tientallen;
    for (int k = 0; k < Plaatsen; ++k) getalLabel[k]->setCaption(QString::number(basis + k));
}

Getallen frmDraad::getallen() const {
    Som s;
    s.getal1 = getal1;
    s.getal2 = getal2;
    s.som = som;
    s.tot10 = tot10;
    s.eenheid = eenheid;
    s.tiental = tiental;
    s.tientallen = tientallen;
    s.honderdtal = honderdtal;
    s.honderdtallen = honderdtallen;
    s.plaats = plaats;
    s.aanvulling = aanvulling;
    return draad::getallen(s, familie(), optellen());
}

// ================================================================ the board

void frmDraad::zetVogel(int p) {
    // The new bird shows before the others hide, all in this handler: the next paint shows the
    // board with exactly one bird, never none and never two.
    imghum[size_t(p)]->show();
    for (int i = 0; i < Plaatsen; ++i)
        if (i != p) imghum[size_t(i)]->hide();
}

// Nothing turns a dot grey again except wisBord, so a sum's start, 10 and end all stay green.
void frmDraad::groen(int p) { Shpdraad[size_t(p)]->setFill(Groen); }

// ================================================================ the self-check

QString frmDraad::zelfcontrole() const {
    // Each failed check adds a message; an empty result means every check passed.
    QStringList fout;
    int vogels = 0, groene = 0;
    for (int p = 0; p < Plaatsen; ++p) {
        const bool groenOp = Shpdraad[size_t(p)]->FillColor() == Groen;
        groene += groenOp;
        if (!imghum[size_t(p)]->isHidden()) {
            ++vogels;
            if (!groenOp) fout << QStringLiteral("the bird on %1 sits on a grey dot").arg(p);
        }
    }
    // A bird on a grey dot is reported above; here only more than one bird is.
    if (vogels > 1) fout << QStringLiteral("%1 birds").arg(vogels);

    QStringList knoppen;
    for (const Button* b : {cmdStart, cmdnaar10, cmdverder, cmdstop2})
        if (!b->isHidden()) knoppen << b->objectName();
    const QString zichtbaar = knoppen.join(QLatin1Char(' '));
    // The visible names are joined in the order cmdStart, cmdnaar10, cmdverder, cmdstop2, so after
    // a finished sum they read "cmdStart cmdstop2".
    static const QStringList stappen{QStringLiteral("cmdStart"), QStringLiteral("cmdStart cmdstop2"),
                                     QStringLiteral("cmdnaar10"), QStringLiteral("cmdverder")};
    if (!stappen.contains(zichtbaar)) fout << QStringLiteral("buttons: ") + zichtbaar;

    if (getal2 != 0) {  // a sum has been drawn
        const Getallen g = getallen();
        for (int p = 0; p < Plaatsen; ++p)
            if (Shpdraad[size_t(p)]->FillColor() == Groen && p != g.start && p != 10 && p != g.eind)
                fout << QStringLiteral("dot %1 is green").arg(p);
        // An empty caption passes, since the labels are filled one step at a time.
        auto zelfde = [&](const Label* l, int waarde) {
            if (!l->Caption().isEmpty() && l->Caption() != QString::number(waarde))
                fout << QStringLiteral("%1 shows %2, not %3").arg(l->objectName(), l->Caption()).arg(waarde);
        };
        zelfde(lblgetal1b, g.eerste);
        zelfde(lblgetal2b, g.naarTien);
        zelfde(lbltot10b, g.naarTien);
        zelfde(lblgetal2c, g.rest);
        zelfde(lblverder10b, g.rest);
        zelfde(lbluitkomst, g.uitkomst);
        // The first number label must still show the base zetGetallen gave it for this sum.
        const int basis = honderdtallen + tientallen;
        if (getalLabel[0]->Caption() != QString::number(basis))
            fout << QStringLiteral("the wire starts at %1, not %2").arg(getalLabel[0]->Caption()).arg(basis);
    } else if (groene > 0) {
        fout << QStringLiteral("green dots before the first sum");
    }
    return fout.join(QStringLiteral("; "));
}
