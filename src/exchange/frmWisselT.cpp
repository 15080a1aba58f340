#include "frmWisselT.h"

#include "common/random.h"

using namespace zolp;
using namespace zolp::wissel;

frmWisselT::frmWisselT(const Venster& rij) : frmWissel(rij), t_(std::get<TDeel>(rij.deel)) {}

// The tens-only windows add only their column tags: H in front of T.
void frmWisselT::maakEigen(Laag laag) {
    if (laag != Laag::tags) return;
    lbl10tje = maakTag("lbl10tje", 600, "T", 0x000080FF, 0x00FFFFFF);
    lbl100tje = maakTag("lbl100tje", 600, "H", 0x00FF8080, 0x00FFFFFF);
}

// ---------------------------------------------------------------- start

void frmWisselT::trek() {
    const SomT s = trekSomT(randomSource(), t_.honderdtal, optellen());
    honderdtal = qint16(s.honderdtal);
    tiental1 = qint16(s.tiental1);
    tiental2 = qint16(s.tiental2);
    getal1 = qint16(s.getal1);
    getal2 = qint16(s.getal2);
    bijTien = qint16(s.bijTien);
    restT = qint16(s.restT);
    if (!optellen()) overT = qint16(10 - restT);
    uitkomst = qint16(s.uitkomst);
}

int frmWisselT::stapBedrag(Stap stap) const { return stap == Stap::bijTien ? bijTien : 10 * restT; }

void frmWisselT::toonSom() {
    zet(img100H, 1, honderdtal, true);
    zet(img10T, 1, tiental1, true);
    if (optellen()) zet(imgbijT, 1, tiental2, true);
}

// ---------------------------------------------------------------- step to the hundred

void frmWisselT::cmdbijTien_Click() {
    if (optellen()) {
        // The first number's tens and the first tens of the second make a new hundred in the T column.
        img100H[0]->show();
        lblT->hide();
        zet(img10T, 0, 10, false);
        zet(imgbijT, 0, 10, false);
        zet(imgbijT, 1, restT, true);
        cmdbijTien->hide();
        zetPijlH(true);
        lblHbij->setCaption(QStringLiteral("%1 + %2 = 100").arg(10 * tiental1).arg(bijTien));
        lbl10tje->hide();
        lbl100tje->show();
        lbluitleg->setCaption(QStringLiteral("klik op dit H\r\nhet is een nieuw H "));
        return;
    }
    // The first number's tens are taken away, and the last hundred is set apart for the exchange.
    zet(img100H, 1, 10, false);
    zet(img100H, 1, honderdtal - 1, true);
    img100H[0]->show();
    lblT->show();
    zet(img10T, 0, 10, false);
    zet(imgbijT, 0, 10, false);
    zet(imgbijT, 1, tiental1, true);
    cmdbijTien->hide();
    zetPijlH(true);
    lblgetal2b->setCaption(QString::number(100 * honderdtal));
    lblHbij->setCaption(QStringLiteral("%1 - %2 = 0").arg(10 * tiental1).arg(bijTien));
    lbl10tje->hide();
    lbl100tje->show();
    lbluitleg->setCaption(QStringLiteral("klik op dit H \r\n wissel in T "));
    if (t_.tKolomStap) lblT->setEnabled(true);
}

// ---------------------------------------------------------------- the exchange

void frmWisselT::wissel() {
    // The steps work from the first number on the sum line; after a stop it is gone.
    const std::optional<int> F = eersteGetal();
    if (!F) return;

    if (optellen()) {
        img100H[0]->hide();
        zet(img100H, honderdtal + 1, honderdtal + 1, true);
        lblgetal2b->setCaption(QString::number(*F + bijTien));
        zetKnop(cmdrestT, stapCaption(Stap::restT));
        cmdrestT->show();
        lblT->show();
        zet(img10T, 0, 10, false);
        zetPijlH(false);
        lblHerbij->setCaption(QStringLiteral("%1 + %2 = %3").arg(getal1).arg(bijTien).arg(*F + bijTien));
        lbl100tje->hide();
        lbl10tje->show();
        stapPrompt(cmdrestT);
        return;
    }
    lblH->setEnabled(false);
    zetKnop(cmdrestT, stapCaption(Stap::restT));
    cmdrestT->show();
    img100H[0]->hide();
    zetPijlH(false);
    lblHerbij->setCaption(QStringLiteral("%1 - %2 = %3").arg(getal1).arg(bijTien).arg(*F - bijTien));
    lbl100tje->hide();
    lbl10tje->show();
    zet(img10T, 1, 10, true);
    stapPrompt(cmdrestT);
}

void frmWisselT::kolomHStap() {
    const std::optional<int> F = eersteGetal();
    if (!F) return;
    img100H[0]->show();
    zetKnop(cmdrestT, stapCaption(Stap::restT));
    cmdrestT->show();
    zetPijlH(false);
    lblHerbij->setCaption(QStringLiteral("%1 - %2 = %3").arg(getal1).arg(bijTien).arg(*F - bijTien));
    lbl100tje->hide();
    lbl10tje->show();
    if (t_.tKolomStap) stapPrompt(cmdrestT);
}

void frmWisselT::kolomTStap() {
    // Reaching the T column without a move over the H column on the way (a ten bar dragged up from
    // below, or a quick flick of the exchange hundred) would close both columns with no step
    // button shown and no way on; while the exchange arrow still waits, do the H-column step first.
    if (!lijnpijl1->isHidden()) kolomHStap();

    img100H[0]->hide();
    lblH->setEnabled(false);
    zet(img100H, 0, 10, false);
    zet(img100H, 1, honderdtal - 1, true);
    zet(img10T, 1, 10, true);
    lblT->setEnabled(false);
}

// ---------------------------------------------------------------- tens rest step

void frmWisselT::cmdrestT_Click() {
    if (optellen()) {
        zet(imgbijT, 0, 10, false);
        zet(img10T, 1, restT, true);
        lblbijT->hide();
    } else {
        zet(imgbijT, 0, 10, false);
        zet(imgbijT, 1, tiental2, true);
        overT = qint16(10 - restT);
        zet(img10T, 1, 10, false);
        zet(img10T, 1, overT, true);
    }
    lblgetal2c->setCaption(QString::number(10 * restT));
    cmdrestT->hide();
    antwoordOpen();
    lbl10tje->hide();
    lbluitleg->setCaption(QStringLiteral("vul je antwoord in\r\n\r\ncontroleer je antwoord "));
}

// ---------------------------------------------------------------- events

void frmWisselT::img100H_Click(int) { wissel(); }

void frmWisselT::img100H_DragDrop(int, QWidget*, QPoint) { wissel(); }

void frmWisselT::lblH_DragOver(QWidget*, QPoint, DragState) {
    if (optellen()) wissel();
    else kolomHStap();
}

void frmWisselT::lblT_DragOver(QWidget*, QPoint, DragState) {
    if (optellen()) return;  // the addition windows have no handler on the T column
    if (t_.tKolomStap) kolomTStap();
    else wissel();
}
