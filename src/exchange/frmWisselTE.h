#pragma once
// The eight tens-and-ones exchange windows: hundreds, tens and ones, with an exchange of a ten at
// the ones and, in the full windows, of a hundred at the tens.
//
// Addition (frmTEbij, frmTEbij2, and the short frmTEbij2a, frmTEbij1): the step to the hundred,
// the new hundred pressed or dragged into the H column, the tens rest step, the step to the ten,
// the new ten pressed or dragged into the T column, the ones rest step. Subtraction (frmTEaf,
// frmTEaf2, and the short frmTEafb, frmTEaf1): the step to the hundred, the exchange hundred
// pressed or dragged into the T column, the tens rest step, the step to the ten, the exchange ten
// pressed or dragged onto the E column, the ones rest step. The short windows begin with the tens
// rest step (frmTEbij2a, frmTEafb) or the step to the ten (frmTEbij1, frmTEaf1).
//
// What the windows of the family do differently stands in the tens-and-ones part of their rows
// (vensters.h); each step below is written once for addition and once for subtraction.
#include "frmWissel.h"
#include "sommen.h"

class frmWisselTE : public frmWissel {
    Q_OBJECT
public:
    // Controls of the tens-and-ones windows, as designed (nullptr where a window has no such one).
    Shape *Shape2 = nullptr, *Shape5 = nullptr, *Shape8 = nullptr, *Shape9 = nullptr;
    Label *lblEent = nullptr, *lblshape2 = nullptr;  // the top of the E column: addition, subtraction
    Blokken img1E{}, imgbijE{};                      // img1E has no element 0
    Line *lijnpijlE1 = nullptr, *lijnpijlE2 = nullptr, *lijnpijlE3 = nullptr;
    Label* lbl1tje = nullptr;
    Button *cmdbijEen = nullptr, *cmdrestEen = nullptr;
    Label *lblEbij = nullptr, *lblEtot = nullptr, *lblsom = nullptr, *Label1 = nullptr;

    // Fields of the sum (frmWisselTE.*).
    qint16 eenheid1 = 0, eenheid2 = 0, bijEen = 0, restE = 0;

    void cmdbijTien_Click() override;
    void cmdrestT_Click() override;
    void cmdbijEen_Click();
    void cmdrestEen_Click();
    void img100H_Click(int Index) override;
    void img10T_Click(int Index) override;
    void img100H_DragDrop(int Index, QWidget* Source, QPoint XY) override;
    void img10T_DragDrop(int Index, QWidget* Source, QPoint XY) override;
    void lblH_DragDrop(QWidget* Source, QPoint XY) override;
    void lblH_DragOver(QWidget* Source, QPoint XY, zolp::DragState State) override;
    void lblT_DragOver(QWidget* Source, QPoint XY, zolp::DragState State) override;
    void lblshape2_DragOver(QWidget* Source, QPoint XY, zolp::DragState State);

protected:
    explicit frmWisselTE(const zolp::wissel::Venster& rij);

    void createControls() override;
    void maakEigen(Laag laag) override;
    std::vector<QWidget*> tabVolgorde() const override;
    void beginstandFamilie() override;

    void trek() override;
    void toonSom() override;
    int stapBedrag(zolp::wissel::Stap stap) const override;
    Button* stapKnop(zolp::wissel::Stap stap) const override;
    Label* eersteTag() const override;

    void voorControle() override;
    Label* laatsteWerklijn() const override { return lblsom; }
    int bereikt(int F) const override;
    int laatsteRest() const override { return restE; }
    void naControle() override;

private:
    // The steps, from the first number F on the sum line.
    void naarHonderdBij();
    void honderdWisselBij(int F, bool prompt);
    void restTBij(int F);
    void restTKortBij(int F);
    void naarTienBij(int F);
    void tienWisselBij(int F);
    void restEenBij();

    void naarHonderdAf();
    void honderdWisselAf(int F);
    void restTAf(int F);
    void restTKortAf(int F);
    void naarTienAf(int F);
    void tienWisselAf();
    void restEenAf();

    // The number after the second number's whole tens (addition: the tens total).
    int naTientallen(int F) const;
    // Which exchange a drop may run: the one whose drag-over gate is open.
    bool honderdPoortOpen() const;
    bool tienPoortOpen() const;
    void zetPijlE(bool zichtbaar) { zetPijl({lijnpijlE1, lijnpijlE2, lijnpijlE3}, zichtbaar); }

    const zolp::wissel::TEDeel& te_;
};
