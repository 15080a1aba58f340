#include "frmWissel.h"

#include "common/random.h"
#include "common/services.h"
#include "common/units.h"

using namespace zolp;
using namespace zolp::wissel;

// ================================================================ the design
//
// Every number below is the design's: twips from the top left of the client area, colour numbers
// &HBBGGRR, font sizes in points. The tables run back to front where their controls overlap.

namespace {

const QString Arial = QStringLiteral("Arial");

bool in(unsigned families, Familie f) { return (families & f) != 0; }

// The result display stands at one of three places.
int plaatsIndex(Familie f) { return f == TEBij ? 1 : f == TEAf ? 2 : 0; }

struct Plek {
    int left, top;
};

// Sum line: eight labels on the purple bar, each in front of its left-hand neighbour.
struct SomLabel {
    const char* naam;
    int left, width, height;
    const char* caption;  // "op" for the operator
};
const SomLabel somlijn[] = {
    {"lblgetal1", 120, 1575, 615, ""},   {"lblmin", 1560, 855, 615, "op"},     {"lblgetal2", 2400, 1590, 630, ""},
    {"lblgelijk", 3960, 855, 615, "="},  {"lblgetal2b", 4680, 1575, 615, ""},  {"lblmin2", 6120, 1095, 615, "op"},
    {"lblgetal2c", 7200, 1590, 630, ""}, {"lblgelijk2", 8760, 1215, 615, "="},
};

// Exchange arrows: shaft and two head lines, per family.
struct Pijl {
    int x1, y1, x2, y2;
};
struct Pijlen {
    unsigned families;
    Pijl h[3];  // lijnpijl1 (shaft), lijnpijl2, lijnpijl3
    Pijl e[3];  // lijnpijlE1 (shaft), lijnpijlE2, lijnpijlE3
};
const Pijlen pijlen[] = {
    {TAf, {{6600, 1800, 5280, 1800}, {6240, 1440, 6600, 1800}, {6240, 2160, 6600, 1800}}, {}},
    {TBij | TEBij,
     {{6720, 2280, 5400, 2280}, {5400, 2280, 5880, 2040}, {5400, 2280, 5880, 2520}},
     {{8520, 1440, 7920, 1440}, {7920, 1440, 8280, 1680}, {7920, 1440, 8280, 1200}}},
    {TEAf,
     {{6720, 2280, 5400, 2280}, {6360, 2040, 6720, 2280}, {6360, 2520, 6720, 2280}},
     {{8520, 1440, 7920, 1440}, {8160, 1200, 8520, 1440}, {8160, 1680, 8520, 1440}}},
};

// The result display: tens-only, tens-and-ones addition, tens-and-ones subtraction.
struct Pop {
    int width, height;
    Plek plek[3];
    const char* picture;
    QSize pixels;
};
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
const Plek shppopPlek[3] = {{8040, 1080}, {8040, 3120}, {8040, 3120}};
const Plek lblmemoPlek[3] = {{8160, 2760}, {8160, 4800}, {8160, 4800}};

// Working lines on the blue panel, from the bottom up: each lies in front of the one below it.
struct Werklijn {
    const char* naam;
    unsigned families;
    int topT, topTE;  // tens-only windows 1935 x 1095, tens-and-ones windows 1935 x 615
};
const Werklijn werklijnen[] = {
    {"lblsom", TE, 0, 5400},         {"lblEtot", TE, 0, 4560},        {"lblEbij", TE, 0, 3720},
    {"Lbltotaal", Alle, 3600, 2880}, {"lblHerbij", Alle, 2520, 2040}, {"lblHbij", Alle, 1440, 1200},
};

// Block slots: element i of each array, for i = 1..10 and for element 0.
Plek plek100H(Familie f, int i) {
    if (i == 0) return (f & Af) ? Plek{4440, 1440} : Plek{6840, 1920};
    int top = (i % 2 == 1) ? 1440 : 2640;
    if ((f & Af) && i >= 9) top = (i == 9) ? 2640 : 1440;  // subtraction: slots 9 and 10 swap rows
    return {600 + 960 * ((i - 1) / 2), top};
}
Plek plek10T(Familie f, int i) {
    if (i == 0) return f == TEBij ? Plek{8640, 1320} : f == TEAf ? Plek{6840, 1440} : Plek{120, 5760};
    if (f == TEAf) return {6840, i == 10 ? 1440 : 1680 + 240 * (i - 1)};
    return {6840, 1320 + 240 * (i - 1)};
}
Plek plekbijT(int i) { return i == 0 ? Plek{1200, 6360} : Plek{6840, 4080 + 240 * (i - 1)}; }
Plek plek1E(int i) { return {8400 + 240 * ((i - 1) / 2), (i % 2 == 1) ? 1200 : 1440}; }
Plek plekbijE(int i) {
    return i == 0 ? Plek{1440, 6120} : Plek{8400 + 240 * ((i - 1) / 2), (i % 2 == 1) ? 3960 : 4200};
}

const QSize Honderd(60, 60), Tien(60, 6), Een(10, 9);

Label* maakLabel(QWidget* parent, const QString& naam, int left, int top, int width, int height, quint32 back,
                 quint32 fore, double punten, bool vet = false) {
    auto* l = new Label(parent, naam, left, top, width, height);
    l->setBackColor(back);
    l->setForeColor(fore);
    l->setAlignment(Qt::AlignHCenter);
    l->setFont(designFont(Arial, punten, vet));
    return l;
}

Shape* maakPaneel(QWidget* parent, const char* naam, int left, int top, int width, int height, quint32 fill) {
    auto* s = new Shape(parent, QString::fromLatin1(naam), left, top, width, height);
    s->setFill(fill);
    s->setNoBorder();
    return s;
}

}  // namespace

frmWissel::frmWissel(Naam naam) : venster_(wissel::venster(naam)) {}

void frmWissel::createControls() {
    const Familie f = venster_.familie;
    const bool te = in(TE, f);
    const QString op = optellen() ? QStringLiteral("+") : QStringLiteral("-");

    setCaption(te ? (optellen() ? QStringLiteral("Zolp bij tientallen en eenheden : optellen")
                                : QStringLiteral("Zolp bij tientallen en eenheden : aftrekken"))
                  : (optellen() ? QStringLiteral("Zolp bij tientallen : optellen")
                                : QStringLiteral("Zolp bij tientallen : aftrekken")));
    setBorder(Border::Sizable);

    // Panels, each behind what stands on it.
    Shape3 = new Shape(this, QStringLiteral("Shape3"), 0, 0, 11895, 975);
    Shape3->setFill(0x00D5006A);
    Shape3->setBorder(syscolour::WindowText, 1);
    Shape1 = maakPaneel(this, "Shape1", 0, 960, 6135, 5655, 0x00808080);
    Shape4 = maakPaneel(this, "Shape4", 9960, 960, 1935, venster_.shape4Height, 0x009F6B00);
    if (te) {
        Shape8 = f == TEBij ? maakPaneel(this, "Shape8", 8040, 960, 1935, 5655, 0x008C8C8C)
                            : maakPaneel(this, "Shape8", 8400, 7080, 1935, 5655, 0x008C8C8C);
        if (f == TEAf) Shape9 = maakPaneel(this, "Shape9", 8040, 960, 1935, 5655, 0x008C8C8C);
    }
    Shape7 = new Shape(this, QStringLiteral("Shape7"), 360, 4080, 5295, 2055, Shape::RoundedRectangle);
    Shape7->setBorder(0x00FFFFFF, 5);

    // The sum line.
    Label** somLabels[] = {&lblgetal1,  &lblmin,  &lblgetal2,  &lblgelijk,
                           &lblgetal2b, &lblmin2, &lblgetal2c, &lblgelijk2};
    for (size_t i = 0; i < std::size(somlijn); ++i) {
        const SomLabel& s = somlijn[i];
        Label* l =
            maakLabel(this, QString::fromLatin1(s.naam), s.left, 120, s.width, s.height, 0x00D5006A, 0x00FFFFFF, 27.75);
        l->setCaption(QString::fromLatin1(s.caption) == QLatin1String("op") ? op : QString::fromLatin1(s.caption));
        *somLabels[i] = l;
    }

    // The columns: their coloured labels are also the drag gates. lblT lies in front of lblbijT.
    lblbijT = maakLabel(this, QStringLiteral("lblbijT"), 6240, 3840, 1695, 2655, 0x00006400, 0x00FFFFFF, 8.25);
    lblT = maakLabel(this, QStringLiteral("lblT"), 6240, 1080, 1695, 2775, 0x000000C0, 0x00FFFFFF, 8.25);
    lblH = maakLabel(this, QStringLiteral("lblH"), 120, 1080, 5895, 2775, 0x000000C0, 0x00FFFFFF, 8.25);
    if (f == TEBij)
        lblEent = maakLabel(this, QStringLiteral("lblEent"), 8280, 1080, 1335, 615, 0x000000C0, 0x00FFFFFF, 8.25);
    if (f == TEAf)
        lblshape2 = maakLabel(this, QStringLiteral("lblshape2"), 8280, 1080, 1335, 615, 0x000000C0, 0x00FFFFFF, 8.25);
    if (te) {
        Shape5 = maakPaneel(this, "Shape5", 8280, 3840, 1335, 615, 0x00006400);
        Shape2 = f == TEBij ? maakPaneel(this, "Shape2", 8400, venster_.shape2Top, 1335, 615, 0x000000C0)
                            : maakPaneel(this, "Shape2", 8280, 1920, 1335, 615, 0x000000C0);
        Shape2->hide();
    }

    // The result display: box, puppets, memo (tens-and-ones: in front of Shape5, under the cubes).
    const int p = plaatsIndex(f);
    shppop = new Shape(this, QStringLiteral("shppop"), shppopPlek[p].left, shppopPlek[p].top, 1815, 3375,
                       Shape::RoundedRectangle);
    shppop->setFill(syscolour::Window);
    shppop->setBorder(syscolour::WindowText, 1);
    shppop->hide();
    for (int i = 0; i < 8; ++i) {
        const Pop& pop = poppen[i];
        imgpop[i] = new Picture(this, arrayName(QStringLiteral("imgpop"), i), pop.plek[p].left, pop.plek[p].top,
                                pop.width, pop.height);
        imgpop[i]->setPicture(QString::fromLatin1(pop.picture), pop.pixels);
        imgpop[i]->hide();
    }
    lblmemo = maakLabel(this, QStringLiteral("lblmemo"), lblmemoPlek[p].left, lblmemoPlek[p].top, 1575, 1455,
                        0x000000FF, 0x00FFFFFF, 15.75);
    lblmemo->setCaption(QStringLiteral("fout"));
    lblmemo->hide();

    // Block pictures, each in front of its column; the exchange blocks in front of all others.
    const QString honderd = QStringLiteral("common/honderd"), tien = QStringLiteral("common/tien"),
                  een = QStringLiteral("common/een");
    auto blok = [this](Blokken& array, const char* naam, int i, Plek plek, const QString& picture, QSize pixels) {
        auto* b = new Picture(this, arrayName(QString::fromLatin1(naam), i), plek.left, plek.top,
                              int(twips(pixels.width())), int(twips(pixels.height())));
        b->setPicture(picture, pixels);
        b->hide();
        array[size_t(i)] = b;
    };
    for (int i = 1; i <= 10; ++i) blok(img100H, "img100H", i, plek100H(f, i), honderd, Honderd);
    for (int i = 1; i <= 10; ++i) blok(img10T, "img10T", i, plek10T(f, i), tien, Tien);
    for (int i = 0; i <= 10; ++i) blok(imgbijT, "imgbijT", i, plekbijT(i), tien, Tien);
    if (te) {
        for (int i = 1; i <= 10; ++i) blok(img1E, "img1E", i, plek1E(i), een, Een);
        for (int i = 0; i <= 10; ++i) blok(imgbijE, "imgbijE", i, plekbijE(i), een, Een);
    }
    blok(img10T, "img10T", 0, plek10T(f, 0), tien, Tien);
    blok(img100H, "img100H", 0, plek100H(f, 0), honderd, Honderd);
    img100H[0]->setAutoDrag(true);
    if (te) img10T[0]->setAutoDrag(true);
    for (int i = 1; i <= 10; ++i) imgbijT[size_t(i)]->setAutoDrag(true);

    // Exchange arrows, in front of the columns and blocks they cross.
    for (const Pijlen& pijl : pijlen) {
        if (!in(pijl.families, f)) continue;
        Line** h[] = {&lijnpijl1, &lijnpijl2, &lijnpijl3};
        Line** e[] = {&lijnpijlE1, &lijnpijlE2, &lijnpijlE3};
        for (int i = 0; i < 3; ++i) {
            const Pijl& a = pijl.h[i];
            *h[i] = new Line(this, QStringLiteral("lijnpijl%1").arg(i + 1), a.x1, a.y1, a.x2, a.y2, 5);
        }
        if (te) {
            for (int i = 0; i < 3; ++i) {
                const Pijl& a = pijl.e[i];
                *e[i] = new Line(this, QStringLiteral("lijnpijlE%1").arg(i + 1), a.x1, a.y1, a.x2, a.y2, 5);
            }
        }
    }
    zetPijlH(false);
    zetPijlE(false);

    // Working lines.
    if (venster_.label1)
        Label1 = maakLabel(this, QStringLiteral("Label1"), 9960, 5760, 1935, 855, 0x009F6B00, 0x00FFFFFF, 12, true);
    for (const Werklijn& w : werklijnen) {
        if (!in(w.families, f)) continue;
        const QString naam = QString::fromLatin1(w.naam);
        const int top = !te ? w.topT : (naam == QLatin1String("lblsom") ? venster_.lblsomTop : w.topTE);
        Label* l = maakLabel(this, naam, 9960, top, 1935, te ? 615 : 1095, 0x009F6B00, 0x00FFFFFF, 12, true);
        if (naam == QLatin1String("lblsom")) lblsom = l;
        else if (naam == QLatin1String("lblEtot")) lblEtot = l;
        else if (naam == QLatin1String("lblEbij")) lblEbij = l;
        else if (naam == QLatin1String("Lbltotaal")) Lbltotaal = l;
        else if (naam == QLatin1String("lblHerbij")) lblHerbij = l;
        else lblHbij = l;
    }

    // Column tags, sharing one place: tens-only H in front of T; otherwise E, T, H from the front.
    const int tagLeft = te ? 840 : 600;
    auto tag = [&](const char* naam, const char* letter, quint32 back, quint32 fore) {
        Label* l = maakLabel(this, QString::fromLatin1(naam), tagLeft, 4560, 1335, 975, back, fore, 36);
        l->setCaption(QString::fromLatin1(letter));
        l->hide();
        return l;
    };
    if (te) {
        lbl100tje = tag("lbl100tje", "H", 0x00FF8080, 0x00FFFFFF);
        lbl10tje = tag("lbl10tje", "T", 0x000080FF, 0x00FFFFFF);
        lbl1tje = tag("lbl1tje", "E", 0x00FFFFFF, 0x00000000);
    } else {
        lbl10tje = tag("lbl10tje", "T", 0x000080FF, 0x00FFFFFF);
        lbl100tje = tag("lbl100tje", "H", 0x00FF8080, 0x00FFFFFF);
    }

    // The bottom bar.
    Shape6 = maakPaneel(this, "Shape6", 0, 6600, 12975, 1335, 0x00FFA74F);
    lbluitleg = maakLabel(this, QStringLiteral("lbluitleg"), 0, 6600, 4095, 1215, 0x009F6B00, 0x00FFFFFF, 15.75, true);
    lbluitleg->setToolTip(QStringLiteral("leg uit"));
    Image1 = new Picture(this, QStringLiteral("Image1"), 11160, 7320, 480, 420);
    Image1->setPicture(QStringLiteral("common/hondje"), QSize(32, 28));
    Image1->setToolTip(QStringLiteral("Tolvanda educatieve software"));

    // Windowed controls: the answer box, the step buttons (back to front), the bottom buttons.
    txtuitkomst = new TextBox(this, QStringLiteral("txtuitkomst"), 9960, 0, 1815, 915);
    txtuitkomst->setFont(designFont(Arial, 36));
    txtuitkomst->setAlignment(Qt::AlignCenter);
    txtuitkomst->setText(QStringLiteral("?"));
    txtuitkomst->setEnabled(!venster_.antwoordvakUit);

    auto stapknop = [&](const char* naam) {
        auto* b = new Button(this, QString::fromLatin1(naam), venster_.stapLeft, 4560, 1935, 975);
        b->setBackColor(0x0080FF80);
        b->setFont(designFont(Arial, 14.25));
        b->hide();
        return b;
    };
    cmdbijTien = stapknop("cmdbijTien");
    cmdrestT = stapknop("cmdrestT");
    if (te) {
        cmdbijEen = stapknop("cmdbijEen");
        cmdrestEen = stapknop("cmdrestEen");
        if (venster_.restEenTip) cmdrestEen->setToolTip(QString::fromUtf8(venster_.restEenTip));
    }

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

    std::vector<QWidget*> tabs{Cmdstop, cmdcontrole, cmdStart, cmdbijTien, txtuitkomst, cmdrestT};
    if (te) tabs.insert(tabs.end(), {cmdbijEen, cmdrestEen});
    setTabOrder(tabs);
    setClientSize(11880, 7935);

    // Events.
    connect(cmdStart, &Button::Click, this, &frmWissel::cmdStart_Click);
    connect(Cmdstop, &Button::Click, this, &frmWissel::Cmdstop_Click);
    connect(cmdcontrole, &Button::Click, this, &frmWissel::cmdcontrole_Click);
    connect(txtuitkomst, &TextBox::Click, this, &frmWissel::txtuitkomst_Click);
    connect(cmdbijTien, &Button::Click, this, [this] { cmdbijTien_Click(); });
    connect(cmdrestT, &Button::Click, this, [this] { cmdrestT_Click(); });
    if (te) {
        connect(cmdbijEen, &Button::Click, this, [this] { cmdbijEen_Click(); });
        connect(cmdrestEen, &Button::Click, this, [this] { cmdrestEen_Click(); });
    }
    for (int i = 0; i <= 10; ++i) {
        connect(img100H[size_t(i)], &Picture::Click, this, [this, i] { img100H_Click(i); });
        connect(img10T[size_t(i)], &Picture::Click, this, [this, i] { img10T_Click(i); });
        onDragDrop(img100H[size_t(i)], [this, i](QWidget* s, QPoint xy) { img100H_DragDrop(i, s, xy); });
        onDragDrop(img10T[size_t(i)], [this, i](QWidget* s, QPoint xy) { img10T_DragDrop(i, s, xy); });
    }
    onDragDrop(lblH, [this](QWidget* s, QPoint xy) { lblH_DragDrop(s, xy); });
    onDragOver(lblH, [this](QWidget* s, QPoint xy, DragState st) { lblH_DragOver(s, xy, st); });
    onDragOver(lblT, [this](QWidget* s, QPoint xy, DragState st) { lblT_DragOver(s, xy, st); });
    if (lblshape2)
        onDragOver(lblshape2, [this](QWidget* s, QPoint xy, DragState st) { lblshape2_DragOver(s, xy, st); });
}

// ================================================================ opening and activation

void frmWissel::Form_Load() {
    centreerVenster(*this);
    lbluitleg->setCaption(QStringLiteral("\r\n klik op start "));
}

void frmWissel::Form_Activate() {
    centreerVenster(*this);
    lbluitleg->setCaption(QStringLiteral("\r\n klik op start "));
}

// ================================================================ the board reset

void frmWissel::beginstand() {
    const Beginstand& b = venster_.beginstand;
    if (b.uitlegEerstLeeg) lbluitleg->setCaption(QString());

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
    for (Label* l : {lblHbij, lblHerbij, Lbltotaal, lblgetal2b, lblgetal2c, lblgetal1, lblgetal2})
        l->setCaption(QString());
    for (Picture* pop : imgpop) pop->hide();
    shppop->setFill(0x00FFFFFF);
    shppop->hide();
    lblmemo->setCaption(QString());
    lblmemo->hide();

    if (b.teDeel) {
        zet(img1E, 1, 10, false);
        Shape5->show();
        for (Label* l : {lblEtot, lblEbij, lblsom}) l->setCaption(QString());
        for (Button* k : {cmdbijEen, cmdrestEen, cmdrestT, cmdbijTien}) k->hide();
        Shape8->show();
    }
    if (b.imgbijEWeg) zet(imgbijE, 1, 10, false);
    if (b.tienWisselWeg) {
        zetPijlE(false);
        img10T[0]->hide();
    }
    if (b.tagEWeg) lbl1tje->hide();
    if (b.kolommenAan) {
        lblH->setEnabled(true);
        lblT->setEnabled(true);
    }
    if (b.shape2Aan) lblshape2->setEnabled(true);
}

// ================================================================ start, stop, answer box

frmWissel::Button* frmWissel::stapKnop(Stap stap) const {
    switch (stap) {
    case Stap::bijTien: return cmdbijTien;
    case Stap::restT: return cmdrestT;
    case Stap::bijEen: return cmdbijEen;
    case Stap::restEen: return cmdrestEen;
    }
    return cmdbijTien;
}

void frmWissel::cmdStart_Click() {
    beginstand();

    // The answer box takes no input until the last rest step opens it.
    txtuitkomst->setEnabled(true);
    txtuitkomst->setText(QStringLiteral("?"));
    txtuitkomst->setBackColor(0x00FFFFFF);
    txtuitkomst->setEnabled(false);

    (venster_.eersteTagE ? lbl1tje : lbl10tje)->show();

    herzaai();
    trek();
    toonSom();

    lblgetal1->setCaption(QString::number(getal1));
    lblgetal2->setCaption(QString::number(getal2));

    Button* eerste = stapKnop(venster_.eersteStap);
    zetKnop(eerste, teken() + QString::number(eersteStapBedrag()));
    eerste->show();

    // The first step button is visible by now, so the focus leaves the start button for it.
    cmdStart->hide();
    Cmdstop->hide();

    if (venster_.startPrompt) stapPrompt(eerste);
}

void frmWissel::Cmdstop_Click() {
    if (Form* menu = Forms::byName(QStringLiteral("frmbasis"))) menu->Show();
    Hide();
    beginstand();
    Cmdstop->show();
    cmdStart->show();
}

void frmWissel::txtuitkomst_Click() { txtuitkomst->setText(QString()); }

// ================================================================ the answer check

void frmWissel::cmdcontrole_Click() {
    // A stop can leave the check button visible with the sum line empty: there is no sum to check.
    const std::optional<int> F = eersteGetal();
    if (!F) return;
    const bool te = (venster_.familie & TE) != 0;

    if (te) Shape8->hide();
    if (txtuitkomst->text().isEmpty()) txtuitkomst->setText(QStringLiteral("0"));
    if (!leesAntwoord(txtuitkomst->text())) txtuitkomst->setText(QStringLiteral("0"));
    const double antwoord = leesAntwoord(txtuitkomst->text()).value_or(0.0);

    const QString op = optellen() ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const QString som = QString::number(getal1) + op + QString::number(getal2) + QStringLiteral(" = ") +
                        QString::number(optellen() ? getal1 + getal2 : getal1 - getal2);
    if (antwoord == double(uitkomst)) {
        txtuitkomst->setBackColor(0x0000FF00);
        txtuitkomst->setEnabled(false);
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
        shppop->setFill(0x000000EA);
        shppop->show();
        lblmemo->setBackColor(0x000000EA);
        lblmemo->setCaption(QStringLiteral("fout\r\n\r\n") + som);
        lblmemo->show();
    }

    (te ? lblsom : Lbltotaal)
        ->setCaption(QString::number(bereikt(*F)) + op + QString::number(laatsteRest()) + QStringLiteral(" = ") +
                     QString::number(uitkomst));

    if (venster_.familie == TEAf) zet(imgbijE, 0, 10, false);
    cmdcontrole->hide();
    Cmdstop->show();
    cmdStart->show();
    cmdStart->setFocus();
    if (venster_.uitlegNaControle) lbluitleg->setCaption(QStringLiteral("klik op start\r\n\r\nof stop "));
}

// ================================================================ helpers for the steps

std::optional<int> frmWissel::eersteGetal() const {
    const std::optional<double> v = leesAntwoord(lblgetal1->Caption());
    if (!v) return std::nullopt;
    return int(*v);
}

void frmWissel::zet(const Blokken& blokken, int van, int tot, bool zichtbaar) {
    for (int i = qMax(van, 0); i <= qMin(tot, 10); ++i)
        if (Picture* b = blokken[size_t(i)]) b->setVisible(zichtbaar);
}

void frmWissel::zetKnop(Button* knop, const QString& caption) {
    // A drag step runs on every mouse move; an unchanged caption must not repaint the button.
    if (knop->Caption() != caption) knop->setCaption(caption);
}

void frmWissel::stapPrompt(const Button* knop) {
    lbluitleg->setCaption(QStringLiteral("\r\nklik op  ") + knop->Caption());
}

void frmWissel::antwoordOpen() {
    txtuitkomst->setEnabled(true);
    txtuitkomst->setText(QString());
    txtuitkomst->setFocus();
    cmdcontrole->show();
}

void frmWissel::zetPijlH(bool zichtbaar) {
    for (Line* l : {lijnpijl1, lijnpijl2, lijnpijl3})
        if (l) l->setVisible(zichtbaar);
}

void frmWissel::zetPijlE(bool zichtbaar) {
    for (Line* l : {lijnpijlE1, lijnpijlE2, lijnpijlE3})
        if (l) l->setVisible(zichtbaar);
}
