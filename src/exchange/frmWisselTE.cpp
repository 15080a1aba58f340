#include "frmWisselTE.h"

#include "common/random.h"

using namespace zolp;
using namespace zolp::wissel;

namespace {

const QString Vul = QStringLiteral("vul je antwoord in\r\n\r\ncontroleer je antwoord ");

struct Plek {
    int left, top;
};
// Unit cube slots: five columns of two on the top of the E column, and on Shape5.
Plek plek1E(int i) { return {8400 + 240 * ((i - 1) / 2), (i % 2 == 1) ? 1200 : 1440}; }
Plek plekbijE(int i) {
    return i == 0 ? Plek{1440, 6120} : Plek{8400 + 240 * ((i - 1) / 2), (i % 2 == 1) ? 3960 : 4200};
}
const QSize Een(10, 9);

// The tens exchange arrow: addition from the E column into the T column, subtraction back.
struct Lijn {
    int x1, y1, x2, y2;
};
const Lijn pijlEBij[3] = {{8520, 1440, 7920, 1440}, {7920, 1440, 8280, 1680}, {7920, 1440, 8280, 1200}};
const Lijn pijlEAf[3] = {{8520, 1440, 7920, 1440}, {8160, 1200, 8520, 1440}, {8160, 1680, 8520, 1440}};

bool open(const QWidget* poort) { return poort && !poort->isHidden() && poort->isEnabled(); }

}  // namespace

frmWisselTE::frmWisselTE(const Venster& rij) : frmWissel(rij), te_(std::get<TEDeel>(rij.deel)) {}

// ================================================================ the family's controls

void frmWisselTE::maakEigen(Laag laag) {
    const bool plus = optellen();
    switch (laag) {
    case Laag::panelen:
        // The grey panel behind the E column and the result display; in subtraction the designed
        // Shape8 lies under the bottom bar and Shape9 takes its place.
        Shape8 = plus ? maakPaneel("Shape8", 8040, 960, 1935, 5655, 0x008C8C8C)
                      : maakPaneel("Shape8", 8400, 7080, 1935, 5655, 0x008C8C8C);
        if (!plus) Shape9 = maakPaneel("Shape9", 8040, 960, 1935, 5655, 0x008C8C8C);
        break;
    case Laag::kolommen:
        // The top of the E column, the second-number ones area and the never-seen Shape2.
        if (plus) lblEent = maakLabel(QStringLiteral("lblEent"), 8280, 1080, 1335, 615, 0x000000C0, 0x00FFFFFF, 8.25);
        else lblshape2 = maakLabel(QStringLiteral("lblshape2"), 8280, 1080, 1335, 615, 0x000000C0, 0x00FFFFFF, 8.25);
        Shape5 = maakPaneel("Shape5", 8280, 3840, 1335, 615, 0x00006400);
        Shape2 = plus ? maakPaneel("Shape2", 8400, te_.shape2Top, 1335, 615, 0x000000C0)
                      : maakPaneel("Shape2", 8280, 1920, 1335, 615, 0x000000C0);
        Shape2->hide();
        break;
    case Laag::blokken: {
        const QString een = QStringLiteral("common/een");
        for (int i = 1; i <= 10; ++i) maakBlok(img1E, "img1E", i, plek1E(i).left, plek1E(i).top, een, Een);
        for (int i = 0; i <= 10; ++i) maakBlok(imgbijE, "imgbijE", i, plekbijE(i).left, plekbijE(i).top, een, Een);
        alleBlokken_.insert(alleBlokken_.end(), {&img1E, &imgbijE});
        break;
    }
    case Laag::pijlen: {
        const Lijn* pijl = plus ? pijlEBij : pijlEAf;
        Line** e[] = {&lijnpijlE1, &lijnpijlE2, &lijnpijlE3};
        for (int i = 0; i < 3; ++i)
            *e[i] = maakLijn(QStringLiteral("lijnpijlE%1").arg(i + 1), pijl[i].x1, pijl[i].y1, pijl[i].x2, pijl[i].y2);
        break;
    }
    case Laag::werklijnen:
        if (te_.label1)
            Label1 = maakLabel(QStringLiteral("Label1"), 9960, 5760, 1935, 855, 0x009F6B00, 0x00FFFFFF, 12, true);
        lblsom = maakLabel(QStringLiteral("lblsom"), 9960, te_.lblsomTop, 1935, 615, 0x009F6B00, 0x00FFFFFF, 12, true);
        lblEtot = maakLabel(QStringLiteral("lblEtot"), 9960, 4560, 1935, 615, 0x009F6B00, 0x00FFFFFF, 12, true);
        lblEbij = maakLabel(QStringLiteral("lblEbij"), 9960, 3720, 1935, 615, 0x009F6B00, 0x00FFFFFF, 12, true);
        break;
    case Laag::tags:
        // E in front of T, T in front of H.
        lbl100tje = maakTag("lbl100tje", 840, "H", 0x00FF8080, 0x00FFFFFF);
        lbl10tje = maakTag("lbl10tje", 840, "T", 0x000080FF, 0x00FFFFFF);
        lbl1tje = maakTag("lbl1tje", 840, "E", 0x00FFFFFF, 0x00000000);
        break;
    case Laag::stapknoppen:
        cmdbijEen = maakStapknop("cmdbijEen");
        cmdrestEen = maakStapknop("cmdrestEen");
        if (te_.restEenTip) cmdrestEen->setToolTip(QString::fromUtf8(te_.restEenTip));
        break;
    }
}

std::vector<QWidget*> frmWisselTE::tabVolgorde() const {
    std::vector<QWidget*> tabs = frmWissel::tabVolgorde();
    tabs.insert(tabs.end(), {cmdbijEen, cmdrestEen});
    return tabs;
}

void frmWisselTE::createControls() {
    frmWissel::createControls();
    img10T[0]->setAutoDrag(true);
    connect(cmdbijEen, &Button::Click, this, &frmWisselTE::cmdbijEen_Click);
    connect(cmdrestEen, &Button::Click, this, &frmWisselTE::cmdrestEen_Click);
    if (lblshape2)
        onDragOver(lblshape2, [this](QWidget* s, QPoint xy, DragState st) { lblshape2_DragOver(s, xy, st); });
}

// ================================================================ reset and start

void frmWisselTE::beginstandFamilie() {
    zet(img1E, 1, 10, false);
    Shape5->show();
    for (Label* l : {lblEtot, lblEbij, lblsom}) l->setCaption(QString());
    for (Button* k : {cmdbijEen, cmdrestEen, cmdrestT, cmdbijTien}) k->hide();
    Shape8->show();

    const BeginstandTE& b = te_.beginstand;
    if (b.imgbijEWeg) zet(imgbijE, 1, 10, false);
    if (b.tienWisselWeg) {
        zetPijlE(false);
        img10T[0]->hide();
    }
    if (b.tagEWeg) lbl1tje->hide();
    if (b.shape2Aan) lblshape2->setEnabled(true);
}

void frmWisselTE::trek() {
    const SomTE s = te_.trek(randomSource());
    honderdtal = qint16(s.honderdtal);
    tiental1 = qint16(s.tiental1);
    tiental2 = qint16(s.tiental2);
    eenheid1 = qint16(s.eenheid1);
    eenheid2 = qint16(s.eenheid2);
    getal1 = qint16(s.getal1);
    getal2 = qint16(s.getal2);
    bijTien = qint16(s.bijTien);
    restT = qint16(s.restT);
    bijEen = qint16(s.bijEen);
    restE = qint16(s.restE);
    uitkomst = qint16(s.uitkomst);
}

void frmWisselTE::toonSom() {
    // Addition shows both numbers; in subtraction the second-number areas fill only with what is
    // taken away.
    zet(img100H, 1, honderdtal, true);
    zet(img10T, 1, tiental1, true);
    zet(img1E, 1, eenheid1, true);
    if (optellen()) {
        zet(imgbijT, 1, tiental2, true);
        zet(imgbijE, 1, eenheid2, true);
    }
    if (te_.getal2bBijStart) lblgetal2b->setCaption(QString::number(getal1));
}

int frmWisselTE::stapBedrag(Stap stap) const {
    switch (stap) {
    case Stap::bijTien: return bijTien;
    // Without a hundred the tens rest step takes the second number's whole tens.
    case Stap::restT: return te_.honderd ? 10 * restT : 10 * tiental2;
    case Stap::bijEen: return bijEen;
    case Stap::restEen: return restE;
    }
    return 0;
}

frmWissel::Button* frmWisselTE::stapKnop(Stap stap) const {
    switch (stap) {
    case Stap::bijTien: return cmdbijTien;
    case Stap::restT: return cmdrestT;
    case Stap::bijEen: return cmdbijEen;
    case Stap::restEen: return cmdrestEen;
    }
    return cmdbijTien;
}

frmWissel::Label* frmWisselTE::eersteTag() const { return venster().eersteStap == Stap::bijEen ? lbl1tje : lbl10tje; }

// ================================================================ the answer check's part

void frmWisselTE::voorControle() { Shape8->hide(); }

int frmWisselTE::bereikt(int F) const { return optellen() ? naTientallen(F) + bijEen : naTientallen(F) - bijEen; }

void frmWisselTE::naControle() {
    // The second number's cubes would lie on the result display.
    if (!optellen()) zet(imgbijE, 0, 10, false);
}

// ================================================================ events
//
// No step looks at the stage of the sum: each runs whenever its control is visible (and, for a
// column label, open). Two things are held back. Every step works on the sum on the board, so
// after a stop has emptied the sum line nothing runs. And a drop runs its exchange only while the
// column that a drag would run it on is open, so that a drop never runs again an exchange whose
// gate the exchange itself closed. A block pressed and released where it stands is no drop from
// elsewhere but the child's click on it ("klik op dit H"), and is not held back.

void frmWisselTE::cmdbijTien_Click() {
    if (!te_.honderd || !eersteGetal()) return;
    if (optellen()) naarHonderdBij();
    else naarHonderdAf();
}

void frmWisselTE::img100H_Click(int) {
    const std::optional<int> F = eersteGetal();
    if (!te_.honderd || !F) return;
    if (optellen()) honderdWisselBij(*F, true);
    else honderdWisselAf(*F);
}

void frmWisselTE::img100H_DragDrop(int Index, QWidget* Source, QPoint) {
    if (Source == img100H[size_t(Index)] || honderdPoortOpen()) img100H_Click(Index);
}

void frmWisselTE::lblH_DragOver(QWidget*, QPoint, DragState) {
    // Addition only: in subtraction the H column takes a drop, not a drag over it.
    const std::optional<int> F = eersteGetal();
    if (!te_.honderd || !optellen() || !F) return;
    honderdWisselBij(*F, !te_.stil);
}

void frmWisselTE::lblH_DragDrop(QWidget*, QPoint) {
    // Subtraction: a drag let go over the H column puts the exchange hundred back in view.
    if (!te_.honderd || optellen() || !eersteGetal()) return;
    img100H[0]->show();
}

void frmWisselTE::lblT_DragOver(QWidget*, QPoint, DragState) {
    const std::optional<int> F = eersteGetal();
    if (!F) return;
    if (optellen()) tienWisselBij(*F);
    else if (te_.honderd) honderdWisselAf(*F);
}

void frmWisselTE::cmdrestT_Click() {
    const std::optional<int> F = eersteGetal();
    if (!F) return;
    if (te_.honderd) {
        if (optellen()) restTBij(*F);
        else restTAf(*F);
    } else if (venster().eersteStap == Stap::restT) {
        if (optellen()) restTKortBij(*F);
        else restTKortAf(*F);
    }
}

void frmWisselTE::cmdbijEen_Click() {
    const std::optional<int> F = eersteGetal();
    if (!F) return;
    if (optellen()) naarTienBij(*F);
    else naarTienAf(*F);
}

void frmWisselTE::img10T_Click(int) {
    if (!eersteGetal()) return;
    switch (te_.tienKlik) {
    case TienKlik::niets: break;
    case TienKlik::promptRestT: stapPrompt(cmdrestT); break;
    case TienKlik::promptRestEen: stapPrompt(cmdrestEen); break;
    case TienKlik::wissel: tienWisselAf(); break;
    }
}

void frmWisselTE::img10T_DragDrop(int Index, QWidget* Source, QPoint) {
    const std::optional<int> F = eersteGetal();
    if (!F || (Source != img10T[size_t(Index)] && !tienPoortOpen())) return;
    if (optellen()) tienWisselBij(*F);
    else tienWisselAf();
}

void frmWisselTE::lblshape2_DragOver(QWidget*, QPoint, DragState) {
    if (eersteGetal()) tienWisselAf();
}

void frmWisselTE::cmdrestEen_Click() {
    if (!eersteGetal()) return;
    if (optellen()) restEenBij();
    else restEenAf();
}

bool frmWisselTE::honderdPoortOpen() const { return te_.honderd && open(optellen() ? lblH : lblT); }

bool frmWisselTE::tienPoortOpen() const { return open(optellen() ? lblT : lblshape2); }

int frmWisselTE::naTientallen(int F) const { return optellen() ? F + bijTien + 10 * restT : F - bijTien - 10 * restT; }

// ================================================================ addition

void frmWisselTE::naarHonderdBij() {
    // The first number's tens and the first tens of the second make ten tens: a new hundred.
    img100H[0]->show();
    lblT->hide();
    zet(img10T, 0, 10, false);
    toonAlleen(imgbijT, 0, 10, 1, restT);
    cmdbijTien->hide();
    zetPijlH(true);
    lblHbij->setCaption(QStringLiteral("%1 + %2 = 100").arg(10 * tiental1).arg(bijTien));
    lbl10tje->hide();
    lbl100tje->show();
    lbluitleg->setCaption(QStringLiteral("klik op dit H \r\n het is een nieuw H "));
}

void frmWisselTE::honderdWisselBij(int F, bool prompt) {
    zet(img100H, honderdtal + 1, honderdtal + 1, true);
    img100H[0]->hide();
    zetPijlH(false);
    zet(img10T, 0, 10, false);
    lblHerbij->setCaption(QStringLiteral("%1 + %2 = %3").arg(getal1).arg(bijTien).arg(F + bijTien));
    lblgetal2b->setCaption(QString::number(F + bijTien));
    lblH->setEnabled(false);
    lblT->setEnabled(false);
    lblT->show();
    zetKnop(cmdrestT, stapCaption(Stap::restT));
    cmdrestT->show();
    lbl100tje->hide();
    lbl10tje->show();
    if (prompt) stapPrompt(cmdrestT);
}

void frmWisselTE::restTBij(int F) {
    zet(imgbijT, 0, 10, false);
    zet(img10T, 1, restT, true);
    lblbijT->hide();
    cmdrestT->hide();
    zetKnop(cmdbijEen, stapCaption(Stap::bijEen));
    cmdbijEen->show();
    lblgetal2b->setCaption(QString::number(naTientallen(F)));
    Lbltotaal->setCaption(QStringLiteral("%1 + %2 = %3").arg(F + bijTien).arg(10 * restT).arg(naTientallen(F)));
    lbl10tje->hide();
    lbl1tje->show();
    stapPrompt(cmdbijEen);
}

void frmWisselTE::restTKortBij(int F) {
    // No hundred to reach: the second number's whole tens join the first number's.
    zet(imgbijT, 0, 10, false);
    lblbijT->hide();
    zet(img10T, 1, tiental1 + tiental2, true);
    cmdrestT->hide();
    zetKnop(cmdbijEen, stapCaption(Stap::bijEen));
    cmdbijEen->show();
    lblgetal2b->setCaption(QString::number(naTientallen(F)));
    Lbltotaal->setCaption(QStringLiteral("%1 + %2 = %3").arg(F).arg(10 * tiental2).arg(naTientallen(F)));
    lbl10tje->hide();
    lbl1tje->show();
    stapPrompt(cmdbijEen);
}

void frmWisselTE::naarTienBij(int F) {
    // The first number's ones and the first ones of the second make ten ones: a new ten.
    img10T[0]->show();
    zet(img1E, 1, 10, false);
    toonAlleen(imgbijE, 1, 10, 1, restE);
    cmdbijEen->hide();
    zetKnop(cmdrestEen, stapCaption(Stap::restEen));
    zetPijlE(true);
    lblEbij->setCaption(QStringLiteral("%1 + %2 = 10 ").arg(eenheid1).arg(bijEen));
    lblEtot->setCaption(QStringLiteral("%1 + %2 = %3").arg(naTientallen(F)).arg(bijEen).arg(naTientallen(F) + bijEen));
    lblT->setEnabled(true);
    lbl1tje->hide();
    lbl10tje->show();
    lbluitleg->setCaption(QStringLiteral("klik op dit T \r\n het is een nieuw T "));
}

void frmWisselTE::tienWisselBij(int F) {
    // The new ten always takes the lowest place of the T column.
    img10T[0]->hide();
    zet(img10T, 10, 10, true);
    zetPijlE(false);
    lblgetal2b->setCaption(QString::number(naTientallen(F) + bijEen));
    lblT->setEnabled(false);
    zetKnop(cmdrestEen, stapCaption(Stap::restEen));
    cmdrestEen->show();
    lbl10tje->hide();
    lbl1tje->show();
    if (!te_.stil) stapPrompt(cmdrestEen);
}

void frmWisselTE::restEenBij() {
    zet(imgbijE, 0, 10, false);
    zet(img1E, 1, restE, true);
    Shape5->hide();
    lblgetal2c->setCaption(QString::number(restE));
    cmdrestEen->hide();
    lbl1tje->hide();
    antwoordOpen();
    lbluitleg->setCaption(Vul);
}

// ================================================================ subtraction

void frmWisselTE::naarHonderdAf() {
    // The first number's tens are taken away, and the last hundred is set apart for the exchange.
    toonAlleen(img100H, 0, 10, 0, honderdtal - 1);
    zet(img10T, 0, 10, false);
    toonAlleen(imgbijT, 0, 10, 1, tiental1);
    cmdbijTien->hide();
    zetPijlH(true);
    lblgetal2b->setCaption(QString::number(100 * honderdtal + eenheid1));
    lblgetal2c->setCaption(QString::number(getal2 - 10 * tiental1));
    lblHbij->setCaption(QStringLiteral("%1 - %2 = 0").arg(10 * tiental1).arg(bijTien));
    lbl10tje->hide();
    lbl100tje->show();
    lblHerbij->setCaption(QStringLiteral("%1 - %2 = %3").arg(getal1).arg(bijTien).arg(getal1 - bijTien));
    lbluitleg->setCaption(QStringLiteral("klik op dit H \r\n wisselen in T "));
}

void frmWisselTE::honderdWisselAf(int F) {
    // The hundred becomes ten tens in the T column.
    img100H[0]->hide();
    lblH->setEnabled(false);
    zetKnop(cmdrestT, stapCaption(Stap::restT));
    cmdrestT->show();
    zetPijlH(false);
    lblHerbij->setCaption(QStringLiteral("%1 - %2 = %3").arg(getal1).arg(bijTien).arg(F - bijTien));
    lbl100tje->hide();
    lbl10tje->show();
    zet(img10T, 1, 10, true);
    stapPrompt(cmdrestT);
}

void frmWisselTE::restTAf(int F) {
    // The second number's other tens are taken away; the top ten left is the exchange ten.
    toonAlleen(imgbijT, 0, 10, 1, restT + tiental1);
    toonAlleen(img10T, 0, 10, 0, 9 - restT);
    cmdrestT->hide();
    lblgetal2b->setCaption(QString::number(getal1 - bijTien - 10 * restT));
    lblgetal2c->setCaption(QString::number(getal2 - bijTien - 10 * restT));
    zetKnop(cmdbijEen, stapCaption(Stap::bijEen));
    cmdbijEen->show();
    Lbltotaal->setCaption(QStringLiteral("%1 - %2 = %3").arg(F - bijTien).arg(10 * restT).arg(naTientallen(F)));
    lbl10tje->hide();
    lbl1tje->show();
    stapPrompt(cmdbijEen);
}

void frmWisselTE::restTKortAf(int F) {
    // No hundred to exchange: the second number's whole tens are taken away from the first's.
    toonAlleen(imgbijT, 0, 10, 1, tiental2);
    toonAlleen(img10T, 1, 10, 1, tiental1 - tiental2);
    cmdrestT->hide();
    lblgetal2b->setCaption(QString::number(getal1 - bijTien - 10 * restT));
    lblgetal2c->setCaption(QString::number(getal2 - bijTien - 10 * restT));
    zetKnop(cmdbijEen, stapCaption(Stap::bijEen));
    cmdbijEen->show();
    Lbltotaal->setCaption(QStringLiteral("%1 - %2 = %3").arg(F).arg(10 * tiental2).arg(naTientallen(F)));
    lbl10tje->hide();
    lbl1tje->show();
    stapPrompt(cmdbijEen);
}

void frmWisselTE::naarTienAf(int F) {
    // The first number's ones are taken away, and the exchange ten is marked.
    img10T[0]->show();
    lblshape2->setEnabled(true);
    if (te_.kortT) {
        // One of the tens left is the exchange ten now.
        toonAlleen(img10T, 1, 10, 1, tiental1 - tiental2 - 1);
    }
    zet(img1E, 1, 10, false);
    toonAlleen(imgbijE, 1, 10, 1, eenheid1);
    cmdbijEen->hide();
    zetPijlE(true);
    zetKnop(cmdrestEen, stapCaption(Stap::restEen));
    lblEbij->setCaption(QStringLiteral("%1 - %2 = 0 ").arg(eenheid1).arg(bijEen));
    const int n = naTientallen(F);
    lblEtot->setCaption(QStringLiteral("%1 - %2 = %3").arg(n).arg(bijEen).arg(n - bijEen));
    lbl1tje->hide();
    lbl10tje->show();
    lblgetal2b->setCaption(QString::number(n - bijEen));
    lblgetal2c->setCaption(QString::number(restE));
    lbluitleg->setCaption(QStringLiteral("klik op dit T \r\n wisselen in E "));
}

void frmWisselTE::tienWisselAf() {
    // The ten becomes ten ones in the E column.
    img10T[0]->hide();
    zet(img1E, 1, 10, true);
    toonAlleen(img10T, 1, 10, 1, te_.kortT ? tiental1 - tiental2 - 1 : 9 - restT);
    zetPijlE(false);
    cmdrestEen->show();
    cmdrestT->hide();
    lbl10tje->hide();
    lbl1tje->show();
    lblshape2->setEnabled(false);
    stapPrompt(cmdrestEen);
}

void frmWisselTE::restEenAf() {
    toonAlleen(imgbijE, 0, 10, 1, eenheid2);
    toonAlleen(img1E, 1, 10, 1, 10 - restE);
    antwoordOpen();
    lblgetal2c->setCaption(QString::number(restE));
    cmdrestEen->hide();
    lbl1tje->hide();
    lbluitleg->setCaption(Vul);
}
