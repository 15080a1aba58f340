#pragma once
// The four tens-only exchange windows: hundreds and tens, one exchange of a hundred per sum.
// Addition (frmTbij, frmTbij2): step to the hundred, the new hundred pressed or dragged into the
// H column, the tens rest step. Subtraction (frmTaf, frmTaf2): step to the hundred, the exchange
// hundred pressed or dragged into the T column, the tens rest step.
#include "frmWissel.h"
#include "sommen.h"

class frmWisselT : public frmWissel {
    Q_OBJECT
public:
    qint16 overT = 0;  // subtraction: ten bars left in the T column after the rest step

    void cmdbijTien_Click() override;
    void cmdrestT_Click() override;
    void img100H_Click(int Index) override;
    void img100H_DragDrop(int Index, QWidget* Source, QPoint XY) override;
    void lblH_DragOver(QWidget* Source, QPoint XY, zolp::DragState State) override;
    void lblT_DragOver(QWidget* Source, QPoint XY, zolp::DragState State) override;

protected:
    explicit frmWisselT(const zolp::wissel::Venster& rij);

    void maakEigen(Laag laag) override;
    void trek() override;
    void toonSom() override;
    int stapBedrag(zolp::wissel::Stap stap) const override;
    int bereikt(int F) const override { return optellen() ? F + bijTien : F - bijTien; }
    int laatsteRest() const override { return 10 * restT; }

private:
    void wissel();      // the hundreds exchange (addition) or the full exchange (subtraction)
    void kolomHStap();  // subtraction: a drag over the H column
    void kolomTStap();  // frmTaf2: a drag over the T column

    const zolp::wissel::TDeel& t_;
};
