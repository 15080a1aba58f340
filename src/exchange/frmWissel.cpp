/*
 * Builds and runs the parts shared by every exchange window: the purple sum line, the hundreds and
 * tens columns, the block pictures, the result display, the working lines and the start, stop and
 * check buttons. createControls makes them in back-to-front order, and at fixed points calls
 * maakEigen so that the family subclass inserts its own controls at the right depth.
 * cmdStart_Click resets the board, draws a sum and shows the family's first step button. The
 * steps, through the family hooks, lead to antwoordOpen, and cmdcontrole_Click then judges the
 * typed answer. Every control that a step may show is registered in the alle… lists so that a new
 * start can hide all of them.
 */
#include "frmWissel.h"

#include "common/random.h"
#include "common/services.h"
#include "common/units.h"

using namespace zolp;
using namespace zolp::wissel;

// ================================================================ the design
//
// Every number below is the design's: twips from the top left of the client area, colour numbers
// &HBBGGRR, font sizes in points. The tables run back to front where their controls overlap. What
// only one family has, the family builds (frmWisselT.cpp, frmWisselTE.cpp).

namespace {

// Font family for every label and button built here. designFont turns it into a font of the
// design's point size.
const QString Arial = QStringLiteral("Arial");

// The result display stands at one of three places.
int plaatsIndex(Familie f) { return f == TEBij ? 1 : f == TEAf ? 2 : 0; }

// A control's top-left corner in twips.
struct Plek {
    // left and top are twips from the client area's top-left corner, as every position in these
    // tables is.
    int left, top;
};

// Sum line: eight labels on the purple bar, each in front of its left-hand neighbour.
struct SomLabel {
    // Object name given to the created label. The sum-line label pointers are filled in the same
    // order as this table.
    const char* naam;
    int left, width, height;
    // The special caption "op" is replaced with "+" or "-" by createControls, so one table serves
    // both operations.
    const char* caption;  // "op" for the operator
};
// Eight entries in left-to-right order. Creating them in this order puts each label in front of
// the one to its left where they overlap.
const SomLabel somlijn[] = {
    {"lblgetal1", 120, 1575, 615, ""},   {"lblmin", 1560, 855, 615, "op"},     {"lblgetal2", 2400, 1590, 630, ""},
    {"lblgelijk", 3960, 855, 615, "="},  {"lblgetal2b", 4680, 1575, 615, ""},  {"lblmin2", 6120, 1095, 615, "op"},
    {"lblgetal2c", 7200, 1590, 630, ""}, {"lblgelijk2", 8760, 1215, 615, "="},
};

// The hundreds exchange arrow: shaft and two head lines, per family.
struct Pijl {
    // Start and end points of one line, in twips.
    int x1, y1, x2, y2;
};
struct PijlH {
    // A bit mask of Familie values. An entry is built for a window whose family shares at least
    // one bit with it.
    unsigned families;
    Pijl lijn[3];  // lijnpijl1 (shaft), lijnpijl2, lijnpijl3
};
// One shaft and two head lines per entry. In the TAf and TEAf entries the head lines meet at the
// shaft's start point, and in the TBij | TEBij entry at its end point, so the head sits at
// opposite ends.
const PijlH pijlenH[] = {
    {TAf, {{6600, 1800, 5280, 1800}, {6240, 1440, 6600, 1800}, {6240, 2160, 6600, 1800}}},
    {TBij | TEBij, {{6720, 2280, 5400, 2280}, {5400, 2280, 5880, 2040}, {5400, 2280, 5880, 2520}}},
    {TEAf, {{6720, 2280, 5400, 2280}, {6360, 2040, 6720, 2280}, {6360, 2520, 6720, 2280}}},
};

// The result display: tens-only, tens-and-ones addition, tens-and-ones subtraction.
struct Pop {
    // Picture size in twips as the design gives it. It is separate from the pixel size given to
    // setPicture.
    int width, height;
    // Position per result-display placement, indexed by plaatsIndex.
    Plek plek[3];
    const char* picture;
    QSize pixels;
};
// Eight puppets. cmdcontrole_Click shows the one at the drawn popnr after a correct answer.
const Pop poppen[8] = {
    {1185, 1290, {{8400, 1440}, {8400, 3480}, {8400, 3480}}, "common/clown0", {79, 86}},
    {1230, 1320, {{8280, 1440}, {8280, 3480}, {8280, 3480}}, "common/clown1", {82, 88}},
    {1185, 990, {{8280, 1680}, {8280, 3720}, {8280, 3480}}, "common/clown2", {79, 66}},
    {1215, 1035, {{8400, 1440}, {8400, 3480}, {8280, 3480}}, "common/clown3", {81, 69}},
    {1365, 1170, {{8280, 1440}, {8280, 3480}, {8280, 3600}}, "common/clown4", {91, 78}},
    {1140, 1275, {{8400, 1440}, {8400, 3480}, {8280, 3480}}, "common/clown5", {76, 85}},
    {1185, 1245, {{8400, 1320}, {8400, 3360}, {8400, 3600}}, "common/clown6", {79, 83}},
    {1260, 1035, {{8280, 1440}, {8280, 3480}, {8280, 3600}}, "common/clown7", {84, 69}},
};
// Rounded box behind the puppets, per plaatsIndex.
const Plek shppopPlek[3] = {{8040, 1080}, {8040, 3120}, {8040, 3120}};
// The memo below the puppet, per plaatsIndex. It moves down with the box in the tens-and-ones
// placements.
const Plek lblmemoPlek[3] = {{8160, 2760}, {8160, 4800}, {8160, 4800}};

// The three shared working lines, from the bottom up (each in front of the one below it):
// tens-only windows 1935 x 1095, tens-and-ones windows 1935 x 615.
struct Werklijn {
    // Object name, also the order in which the label pointers are filled.
    const char* naam;
    // Top in tens-only windows, then in tens-and-ones windows. createControls also picks the
    // height, 1095 or 615, by the same family test.
    int topT, topTE;
};
// Listed bottom line first, so each line is created in front of the one below it.
const Werklijn werklijnen[] = {{"Lbltotaal", 3600, 2880}, {"lblHerbij", 2520, 2040}, {"lblHbij", 1440, 1200}};

// Block slots: element i of each shared array, for i = 1..10 and for element 0.
Plek plek100H(Familie f, int i) {
    // Element 0 is the loose hundred block that the steps move. It stands at a different place in
    // a family with the Af bit.
    if (i == 0) return (f & Af) ? Plek{4440, 1440} : Plek{6840, 1920};
    // Slots fill column by column, two per column: odd i in the upper row, even i in the lower.
    int top = (i % 2 == 1) ? 1440 : 2640;
    // Example for subtraction: i = 9 gets top 2640 and i = 10 gets 1440, the reverse of the
    // addition rows.
    if ((f & Af) && i >= 9) top = (i == 9) ? 2640 : 1440;  // subtraction: slots 9 and 10 swap rows
    // Example: i = 7 gives column (7-1)/2 = 3, so left = 600 + 960 x 3 = 3480 and top = 1440.
    return {600 + 960 * ((i - 1) / 2), top};
}
Plek plek10T(Familie f, int i) {
    // Element 0 of the tens column has one place per family group: TEBij, TEAf, or any other
    // family.
    if (i == 0) return f == TEBij ? Plek{8640, 1320} : f == TEAf ? Plek{6840, 1440} : Plek{120, 5760};
    // In TEAf, tens 1 to 9 stack from 1680 down in steps of 240, and ten 10 takes the row above
    // them at 1440.
    if (f == TEAf) return {6840, i == 10 ? 1440 : 1680 + 240 * (i - 1)};
    // Other families: tens 1 to 10 stack from 1320 down, e.g. i = 10 at 1320 + 240 x 9 = 3480.
    return {6840, 1320 + 240 * (i - 1)};
}
// imgbijT 1 to 10 stack from 4080 in the lower column, and element 0 stands apart at the bottom
// left.
Plek plekbijT(int i) { return i == 0 ? Plek{1200, 6360} : Plek{6840, 4080 + 240 * (i - 1)}; }

// Pixel sizes of the two block bitmaps: a square hundred and a flat ten bar.
const QSize Honderd(60, 60), Tien(60, 6);

}  // namespace

// Keeps a reference to the window's design row. That row must outlive the window, since every
// later step reads it.
frmWissel::frmWissel(const Venster& rij) : venster_(rij) {}

// ---------------------------------------------------------------- helpers for building

frmWissel::Label* frmWissel::maakLabel(const QString& naam, int left, int top, int width, int height, quint32 back,
                                       quint32 fore, double punten, bool vet) {
    // The label's parent is this window. Every maak… helper creates its control with this window
    // as parent.
    auto* l = new Label(this, naam, left, top, width, height);
    l->setBackColor(back);
    l->setForeColor(fore);
    l->setAlignment(Qt::AlignHCenter);
    l->setFont(designFont(Arial, punten, vet));
    return l;
}

// A borderless filled rectangle, used for the flat coloured panels.
frmWissel::Shape* frmWissel::maakPaneel(const char* naam, int left, int top, int width, int height, quint32 fill) {
    auto* s = new Shape(this, QString::fromLatin1(naam), left, top, width, height);
    s->setFill(fill);
    s->setNoBorder();
    return s;
}

// Creates block i of an array hidden, sized in twips from the bitmap's pixel size, and stores it
// at index i. Slots the code never creates stay empty, which zet and toonAlleen skip.
frmWissel::Picture* frmWissel::maakBlok(Blokken& array, const char* naam, int i, int left, int top,
                                        const QString& picture, QSize pixels) {
    auto* b = new Picture(this, arrayName(QString::fromLatin1(naam), i), left, top, int(twips(pixels.width())),
                          int(twips(pixels.height())));
    b->setPicture(picture, pixels);
    b->hide();
    array[size_t(i)] = b;
    return b;
}

// Every tag shares one place (top 4560, 1335 x 975, 36 pt). It starts hidden and is listed in
// alleTags_ so that cmdStart_Click can hide all tags before a new sum.
frmWissel::Label* frmWissel::maakTag(const char* naam, int left, const char* letter, quint32 back, quint32 fore) {
    Label* l = maakLabel(QString::fromLatin1(naam), left, 4560, 1335, 975, back, fore, 36);
    l->setCaption(QString::fromLatin1(letter));
    l->hide();
    alleTags_.push_back(l);
    return l;
}

// A step button at the window's stapLeft, hidden until its step comes. It is listed in
// alleStapknoppen_ for the same reset.
frmWissel::Button* frmWissel::maakStapknop(const char* naam) {
    auto* b = new Button(this, QString::fromLatin1(naam), venster_.stapLeft, 4560, 1935, 975);
    b->setBackColor(0x0080FF80);
    b->setFont(designFont(Arial, 14.25));
    b->hide();
    alleStapknoppen_.push_back(b);
    return b;
}

frmWissel::Line* frmWissel::maakLijn(const QString& naam, int x1, int y1, int x2, int y2) {
    auto* l = new Line(this, naam, x1, y1, x2, y2, 5);
    l->hide();
    allePijlen_.push_back(l);
    return l;
}

// ---------------------------------------------------------------- the shared controls

void frmWissel::createControls() {
    // The family decides the caption, the operator, the placements and which arrow entries are
    // built.
    const Familie f = venster_.familie;
    const bool te = (f & TE) != 0;
    const QString op = optellen() ? QStringLiteral("+") : QStringLiteral("-");

    setCaption(te ? (optellen() ? QStringLiteral("Zolp bij tientallen en eenheden : optellen")
                                : QStringLiteral("Zolp bij tientallen en eenheden : aftrekken"))
                  : (optellen() ? QStringLiteral("Zolp bij tientallen : optellen")
                                : QStringLiteral("Zolp bij tientallen : aftrekken")));
    // Creation order below is stacking order: a control created later lies in front of the earlier
    // ones. Each maakEigen(Laag::…) lets the family put its own controls at that depth.
    setBorder(Border::Sizable);

    // Panels, each behind what stands on it.
    Shape3 = new Shape(this, QStringLiteral("Shape3"), 0, 0, 11895, 975);
    // The purple bar behind the sum line, in the same colour as the sum labels.
    Shape3->setFill(0x00D5006A);
    Shape3->setBorder(syscolour::WindowText, 1);
    Shape1 = maakPaneel("Shape1", 0, 960, 6135, 5655, 0x00808080);
    Shape4 = maakPaneel("Shape4", 9960, 960, 1935, venster_.shape4Height, 0x009F6B00);
    Shape7 = new Shape(this, QStringLiteral("Shape7"), 360, 4080, 5295, 2055, Shape::RoundedRectangle);
    Shape7->setBorder(0x00FFFFFF, 5);
    maakEigen(Laag::panelen);

    // The sum line.
    Label** somLabels[] = {&lblgetal1,  &lblmin,  &lblgetal2,  &lblgelijk,
                           &lblgetal2b, &lblmin2, &lblgetal2c, &lblgelijk2};
    for (size_t i = 0; i < std::size(somlijn); ++i) {
        const SomLabel& s = somlijn[i];
        Label* l =
            maakLabel(QString::fromLatin1(s.naam), s.left, 120, s.width, s.height, 0x00D5006A, 0x00FFFFFF, 27.75);
        l->setCaption(QString::fromLatin1(s.caption) == QLatin1String("op") ? op : QString::fromLatin1(s.caption));
        *somLabels[i] = l;
    }

    // The columns: their coloured labels are also the drag gates. lblT lies in front of lblbijT.
    lblbijT = maakLabel(QStringLiteral("lblbijT"), 6240, 3840, 1695, 2655, 0x00006400, 0x00FFFFFF, 8.25);
    // The tens column's label is created after lblbijT so that it lies in front where they
    // overlap. Both also serve as drop areas.
    lblT = maakLabel(QStringLiteral("lblT"), 6240, 1080, 1695, 2775, 0x000000C0, 0x00FFFFFF, 8.25);
    lblH = maakLabel(QStringLiteral("lblH"), 120, 1080, 5895, 2775, 0x000000C0, 0x00FFFFFF, 8.25);
    maakEigen(Laag::kolommen);

    // The result display: box, puppets, memo.
    const int p = plaatsIndex(f);
    // The result box stands at the plaatsIndex place. It stays hidden until a check.
    shppop = new Shape(this, QStringLiteral("shppop"), shppopPlek[p].left, shppopPlek[p].top, 1815, 3375,
                       Shape::RoundedRectangle);
    shppop->setFill(syscolour::Window);
    shppop->setBorder(syscolour::WindowText, 1);
    shppop->hide();
    // All eight puppets are built, placed for this window's plaatsIndex, and hidden.
    for (int i = 0; i < 8; ++i) {
        const Pop& pop = poppen[i];
        imgpop[i] = new Picture(this, arrayName(QStringLiteral("imgpop"), i), pop.plek[p].left, pop.plek[p].top,
                                pop.width, pop.height);
        imgpop[i]->setPicture(QString::fromLatin1(pop.picture), pop.pixels);
        imgpop[i]->hide();
    }
    // Red memo with a default caption. cmdcontrole_Click recolours it and sets its text.
    lblmemo = maakLabel(QStringLiteral("lblmemo"), lblmemoPlek[p].left, lblmemoPlek[p].top, 1575, 1455, 0x000000FF,
                        0x00FFFFFF, 15.75);
    lblmemo->setCaption(QStringLiteral("fout"));
    lblmemo->hide();

    // Block pictures, each in front of its column; the exchange blocks in front of all others.
    const QString honderd = QStringLiteral("common/honderd"), tien = QStringLiteral("common/tien");
    // Slots 1 to 10 of the three shared arrays come first. Element 0 of img10T and img100H is
    // built after the family's own blocks so that it lies in front of every block.
    for (int i = 1; i <= 10; ++i) {
        const Plek pl = plek100H(f, i);
        maakBlok(img100H, "img100H", i, pl.left, pl.top, honderd, Honderd);
    }
    for (int i = 1; i <= 10; ++i) {
        const Plek pl = plek10T(f, i);
        maakBlok(img10T, "img10T", i, pl.left, pl.top, tien, Tien);
    }
    for (int i = 0; i <= 10; ++i) {
        const Plek pl = plekbijT(i);
        maakBlok(imgbijT, "imgbijT", i, pl.left, pl.top, tien, Tien);
    }
    maakEigen(Laag::blokken);
    const Plek tien0 = plek10T(f, 0), honderd0 = plek100H(f, 0);
    maakBlok(img10T, "img10T", 0, tien0.left, tien0.top, tien, Tien);
    maakBlok(img100H, "img100H", 0, honderd0.left, honderd0.top, honderd, Honderd);
    img100H[0]->setAutoDrag(true);
    // The loose hundred and the added tens 1 to 10 can be dragged with the mouse; the other blocks
    // cannot.
    for (int i = 1; i <= 10; ++i) imgbijT[size_t(i)]->setAutoDrag(true);
    // The shared arrays go ahead of any array the family registered at the block layer, and
    // cmdStart_Click hides every registered array.
    alleBlokken_.insert(alleBlokken_.begin(), {&img100H, &img10T, &imgbijT});

    // The hundreds exchange arrow, in front of the columns and blocks it crosses.
    for (const PijlH& pijl : pijlenH) {
        if ((pijl.families & f) == 0) continue;
        Line** h[] = {&lijnpijl1, &lijnpijl2, &lijnpijl3};
        for (int i = 0; i < 3; ++i) {
            const Pijl& a = pijl.lijn[i];
            *h[i] = maakLijn(QStringLiteral("lijnpijl%1").arg(i + 1), a.x1, a.y1, a.x2, a.y2);
        }
    }
    maakEigen(Laag::pijlen);

    // Working lines: the family's lower ones first.
    maakEigen(Laag::werklijnen);
    // Filled in the order of the werklijnen table.
    Label** lijnen[] = {&Lbltotaal, &lblHerbij, &lblHbij};
    for (size_t i = 0; i < std::size(werklijnen); ++i) {
        const Werklijn& w = werklijnen[i];
        *lijnen[i] = maakLabel(QString::fromLatin1(w.naam), 9960, te ? w.topTE : w.topT, 1935, te ? 615 : 1095,
                               0x009F6B00, 0x00FFFFFF, 12, true);
    }

    // Column tags, sharing one place.
    maakEigen(Laag::tags);

    // The bottom bar.
    Shape6 = maakPaneel("Shape6", 0, 6600, 12975, 1335, 0x00FFA74F);
    // The explanation label at the bottom left. Form_Load, Form_Activate, stapPrompt and
    // cmdcontrole_Click write their prompts here.
    lbluitleg = maakLabel(QStringLiteral("lbluitleg"), 0, 6600, 4095, 1215, 0x009F6B00, 0x00FFFFFF, 15.75, true);
    lbluitleg->setToolTip(QStringLiteral("leg uit"));
    Image1 = new Picture(this, QStringLiteral("Image1"), 11160, 7320, 480, 420);
    Image1->setPicture(QStringLiteral("common/hondje"), QSize(32, 28));
    Image1->setToolTip(QStringLiteral("Tolvanda educatieve software"));

    // Windowed controls: the answer box, the step buttons (back to front), the bottom buttons.
    txtuitkomst = new TextBox(this, QStringLiteral("txtuitkomst"), 9960, 0, 1815, 915);
    txtuitkomst->setFont(designFont(Arial, 36));
    txtuitkomst->setAlignment(Qt::AlignCenter);
    txtuitkomst->setText(QStringLiteral("?"));
    // Some windows keep the answer box disabled from the start, as their row's antwoordvakUit
    // says.
    txtuitkomst->setEnabled(!venster_.antwoordvakUit);

    // The two shared step buttons, created back to front. The family's own step buttons follow at
    // the step-button layer.
    cmdbijTien = maakStapknop("cmdbijTien");
    cmdrestT = maakStapknop("cmdrestT");
    maakEigen(Laag::stapknoppen);

    // Each bottom button is 1815 x 855 at top 6960 with a 32-pixel icon. Only its left position,
    // colour, picture and tip differ.
    auto knop = [&](const char* naam, int left, quint32 back, const char* picture, const char* tip) {
        auto* b = new Button(this, QString::fromLatin1(naam), left, 6960, 1815, 855);
        b->setBackColor(back);
        b->setPicture(QString::fromLatin1(picture), QSize(32, 32));
        b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    cmdStart = knop("cmdStart", venster_.startLeft, 0x00C000C0, "common/start", "start");
    cmdcontrole = knop("cmdcontrole", venster_.controleLeft, 0x00C0FFC0, "common/controle", "controle");
    cmdcontrole->hide();
    Cmdstop = knop("Cmdstop", 8160, 0x00000080, "common/stop", "stop !");

    // The order comes from tabVolgorde, so the keyboard order follows that list rather than
    // creation order.
    setTabOrder(tabVolgorde());
    setClientSize(11880, 7935);

    // Events.
    connect(cmdStart, &Button::Click, this, &frmWissel::cmdStart_Click);
    connect(Cmdstop, &Button::Click, this, &frmWissel::Cmdstop_Click);
    connect(cmdcontrole, &Button::Click, this, &frmWissel::cmdcontrole_Click);
    connect(txtuitkomst, &TextBox::Click, this, &frmWissel::txtuitkomst_Click);
    // The step handlers are reached through lambdas, not member pointers.
    connect(cmdbijTien, &Button::Click, this, [this] { cmdbijTien_Click(); });
    connect(cmdrestT, &Button::Click, this, [this] { cmdrestT_Click(); });
    // Each block gets its own index captured, so one handler per array receives the clicked or
    // dropped element, element 0 included.
    for (int i = 0; i <= 10; ++i) {
        connect(img100H[size_t(i)], &Picture::Click, this, [this, i] { img100H_Click(i); });
        connect(img10T[size_t(i)], &Picture::Click, this, [this, i] { img10T_Click(i); });
        onDragDrop(img100H[size_t(i)], [this, i](QWidget* s, QPoint xy) { img100H_DragDrop(i, s, xy); });
        onDragDrop(img10T[size_t(i)], [this, i](QWidget* s, QPoint xy) { img10T_DragDrop(i, s, xy); });
    }
    // Only the hundreds column accepts drops here. The tens column gets a drag-over handler only.
    onDragDrop(lblH, [this](QWidget* s, QPoint xy) { lblH_DragDrop(s, xy); });
    onDragOver(lblH, [this](QWidget* s, QPoint xy, DragState st) { lblH_DragOver(s, xy, st); });
    onDragOver(lblT, [this](QWidget* s, QPoint xy, DragState st) { lblT_DragOver(s, xy, st); });
}

// Tab order: stop, check, start, the two shared step buttons and the answer box.
std::vector<QWidget*> frmWissel::tabVolgorde() const {
    return {Cmdstop, cmdcontrole, cmdStart, cmdbijTien, txtuitkomst, cmdrestT};
}

// ================================================================ opening and activation

void frmWissel::Form_Load() {
    // Form_Activate repeats both steps, so the window is centred and prompts for start each time
    // it is shown again.
    centreerVenster(*this);
    lbluitleg->setCaption(QStringLiteral("\r\n klik op start "));
}

void frmWissel::Form_Activate() {
    centreerVenster(*this);
    lbluitleg->setCaption(QStringLiteral("\r\n klik op start "));
}

// ================================================================ the board reset

void frmWissel::beginstand() {
    // The row's reset flags choose which optional parts of the reset run.
    const Beginstand& b = venster_.beginstand;
    if (b.uitlegEerstLeeg) lbluitleg->setCaption(QString());

    // Only slots 1 to 10 are hidden here. Element 0 of each array and the family's arrays are
    // hidden by cmdStart_Click.
    zet(img100H, 1, 10, false);
    zet(img10T, 1, 10, false);
    zet(imgbijT, 1, 10, false);
    zetPijlH(false);
    lblT->show();
    lblbijT->show();
    if (b.antwoordvak) {
        txtuitkomst->setEnabled(true);
        txtuitkomst->setText(QStringLiteral("?"));
        txtuitkomst->setBackColor(0x00FFFFFF);
    }
    // Empties the working lines and every number of the sum line, so eersteGetal then finds no
    // sum.
    for (Label* l : {lblHbij, lblHerbij, Lbltotaal, lblgetal2b, lblgetal2c, lblgetal1, lblgetal2})
        l->setCaption(QString());
    for (Picture* pop : imgpop) pop->hide();
    shppop->setFill(0x00FFFFFF);
    shppop->hide();
    lblmemo->setCaption(QString());
    lblmemo->hide();

    // The family's own reset runs before the columns are enabled again.
    beginstandFamilie();
    if (b.kolommenAan) {
        lblH->setEnabled(true);
        lblT->setEnabled(true);
    }
}

// ================================================================ start, stop, answer box

frmWissel::Button* frmWissel::stapKnop(Stap stap) const {
    // Only bijTien and restT have a shared button. Any other step gives null.
    return stap == Stap::bijTien ? cmdbijTien : stap == Stap::restT ? cmdrestT : nullptr;
}

namespace {
// Every step whose button caption is set or checked, in this order.
constexpr Stap alleStappen[] = {Stap::bijTien, Stap::restT, Stap::bijEen, Stap::restEen};
}

void frmWissel::cmdStart_Click() {
    beginstand();
    // The reset leaves alone what the steps hide themselves; after steps out of their order some of
    // it can still show. Nothing of the last sum may stand beside the new one.
    for (const Blokken* blokken : alleBlokken_) zet(*blokken, 0, 10, false);
    for (Line* l : allePijlen_) l->hide();
    for (Label* tag : alleTags_) tag->hide();
    for (Button* knop : alleStapknoppen_) knop->hide();
    cmdcontrole->hide();

    // The answer box takes no input until the last rest step opens it.
    txtuitkomst->setEnabled(true);
    txtuitkomst->setText(QStringLiteral("?"));
    txtuitkomst->setBackColor(0x00FFFFFF);
    txtuitkomst->setEnabled(false);

    // The family's first column tag is shown before the sum exists.
    eersteTag()->show();

    // Reseeds the random source, then draws and shows the sum. getal1 and getal2 are read only
    // after trek has set them.
    herzaai();
    trek();
    toonSom();

    lblgetal1->setCaption(QString::number(getal1));
    lblgetal2->setCaption(QString::number(getal2));

    // Every step button carries this sum's amount from now on, also one that a step out of order
    // shows before its turn.
    for (Stap stap : alleStappen)
        if (Button* knop = stapKnop(stap)) zetKnop(knop, stapCaption(stap));
    // venster_.eersteStap must be a step that stapKnop maps to a button, since the result is shown
    // without a null test.
    Button* eerste = stapKnop(venster_.eersteStap);
    eerste->show();

    // The first step button is visible by now, so the focus leaves the start button for it.
    cmdStart->hide();
    Cmdstop->hide();

    // When the row asks for it, the explanation names the first button, e.g. "klik op" followed by
    // its caption.
    if (venster_.startPrompt) stapPrompt(eerste);
}

void frmWissel::Cmdstop_Click() {
    // Shows the menu window frmbasis if Forms finds one, then hides this window and resets it, so
    // a later reopening starts clean.
    if (Form* menu = Forms::byName(QStringLiteral("frmbasis"))) menu->Show();
    Hide();
    beginstand();
    Cmdstop->show();
    cmdStart->show();
}

// A click empties the box for typing.
void frmWissel::txtuitkomst_Click() { txtuitkomst->setText(QString()); }

// ================================================================ the answer check

void frmWissel::cmdcontrole_Click() {
    // A stop can leave the check button visible with the sum line empty: there is no sum to check.
    const std::optional<int> F = eersteGetal();
    // Without a readable first number nothing changes, not even the answer box.
    if (!F) return;

    voorControle();
    // Empty or unreadable input both become "0", so the value read after this is always a number
    // and a wrong entry is judged as 0.
    if (txtuitkomst->text().isEmpty()) txtuitkomst->setText(QStringLiteral("0"));
    if (!leesAntwoord(txtuitkomst->text())) txtuitkomst->setText(QStringLiteral("0"));
    const double antwoord = leesAntwoord(txtuitkomst->text()).value_or(0.0);

    const QString op = optellen() ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const QString som = QString::number(getal1) + op + QString::number(getal2) + QStringLiteral(" = ") +
                        QString::number(optellen() ? getal1 + getal2 : getal1 - getal2);
    if (antwoord == double(uitkomst)) {
        txtuitkomst->setBackColor(0x0000FF00);
        txtuitkomst->setEnabled(false);
        // A correct answer reseeds before drawing the puppet, so the shown puppet comes from the
        // fresh seed.
        herzaai();
        popnr = qint16(trekGetal(8, 0));
        imgpop[size_t(popnr)]->show();
        shppop->setFill(0x00006F00);
        shppop->show();
        lblmemo->setBackColor(0x00006F00);
        lblmemo->setCaption(QStringLiteral("prima\r\n\r\n") + som);
        lblmemo->show();
    } else {
        txtuitkomst->setBackColor(0x000000FF);
        txtuitkomst->setEnabled(false);
        // A wrong answer shows the box and memo in red with no puppet, and the memo still gives
        // the right sum.
        shppop->setFill(0x000000EA);
        shppop->show();
        lblmemo->setBackColor(0x000000EA);
        lblmemo->setCaption(QStringLiteral("fout\r\n\r\n") + som);
        lblmemo->show();
    }

    // The last working line always shows the final step, e.g. bereikt(F) + laatsteRest() =
    // uitkomst, whether the answer was right or wrong.
    laatsteWerklijn()->setCaption(QString::number(bereikt(*F)) + op + QString::number(laatsteRest()) +
                                  QStringLiteral(" = ") + QString::number(uitkomst));

    // The family's hook runs before the buttons return to the start state and the focus goes to
    // start.
    naControle();
    cmdcontrole->hide();
    Cmdstop->show();
    cmdStart->show();
    cmdStart->setFocus();
    if (venster_.uitlegNaControle) lbluitleg->setCaption(QStringLiteral("klik op start\r\n\r\nof stop "));
}

// ================================================================ the self-check

QString frmWissel::zelfcontrole() const {
    // Returns an empty string when the display matches the fields. Otherwise it returns one
    // message per mismatch, joined with "; ".
    QStringList fout;
    auto toont = [&](const Label* l, int waarde) {
        // An empty caption counts as consistent. Example: getal1 = 29 with lblgetal1 showing 30
        // gives "lblgetal1 shows 30, not 29".
        if (!l->Caption().isEmpty() && l->Caption() != QString::number(waarde))
            fout << QStringLiteral("%1 shows %2, not %3").arg(l->objectName(), l->Caption()).arg(waarde);
    };
    toont(lblgetal1, getal1);
    toont(lblgetal2, getal2);
    // Step captions are checked only while a sum is shown, and only for visible buttons.
    if (!lblgetal1->Caption().isEmpty()) {
        for (Stap stap : alleStappen) {
            const Button* knop = stapKnop(stap);
            if (knop && !knop->isHidden() && knop->Caption() != stapCaption(stap))
                fout << QStringLiteral("%1 shows '%2', not '%3'")
                            .arg(knop->objectName(), knop->Caption(), stapCaption(stap));
        }
    }
    // A visible memo must end with " = " and uitkomst.
    if (!lblmemo->isHidden() && !lblmemo->Caption().endsWith(QStringLiteral(" = ") + QString::number(uitkomst)))
        fout << QStringLiteral("the memo shows a wrong result: ") + lblmemo->Caption();
    return fout.join(QStringLiteral("; "));
}

// ================================================================ helpers for the steps

std::optional<int> frmWissel::eersteGetal() const {
    // The first number is read back from its label. An unreadable caption gives no value, and a
    // fractional one is cut to an int.
    const std::optional<double> v = leesAntwoord(lblgetal1->Caption());
    if (!v) return std::nullopt;
    return int(*v);
}

void frmWissel::zet(const Blokken& blokken, int van, int tot, bool zichtbaar) {
    // Indices are clamped to 0..10 and empty slots are skipped, so any range is accepted.
    for (int i = qMax(van, 0); i <= qMin(tot, 10); ++i)
        if (Picture* b = blokken[size_t(i)]) b->setVisible(zichtbaar);
}

void frmWissel::toonAlleen(const Blokken& blokken, int van, int tot, int toonVan, int toonTot) {
    // Within van..tot, shows only toonVan..toonTot. Example: 1..10 with 3..5 shows blocks 3, 4 and
    // 5 and hides the other seven.
    for (int i = qMax(van, 0); i <= qMin(tot, 10); ++i)
        if (Picture* b = blokken[size_t(i)]) b->setVisible(i >= toonVan && i <= toonTot);
}

void frmWissel::zetKnop(Button* knop, const QString& caption) {
    // A drag step runs on every mouse move; an unchanged caption must not repaint the button.
    if (knop->Caption() != caption) knop->setCaption(caption);
}

void frmWissel::stapPrompt(const Button* knop) {
    // The prompt is the button's current caption, so it must be called after the caption is set.
    lbluitleg->setCaption(QStringLiteral("\r\nklik op  ") + knop->Caption());
}

// Opens the answer box for typing, focuses it, and shows the check button that leads to
// cmdcontrole_Click.
void frmWissel::antwoordOpen() {
    txtuitkomst->setEnabled(true);
    txtuitkomst->setText(QString());
    txtuitkomst->setFocus();
    cmdcontrole->show();
}

void frmWissel::zetPijl(const std::array<Line*, 3>& pijl, bool zichtbaar) {
    // Any of the three lines may be null, e.g. when no arrow entry matched the family.
    for (Line* l : pijl)
        if (l) l->setVisible(zichtbaar);
}
