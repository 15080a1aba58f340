#pragma once
// The four tens-only exchange windows: hundreds and tens, one exchange of a hundred per sum.
// Addition (frmTbij, frmTbij2): step to the hundred, the new hundred pressed or dragged into the
// H column, the tens rest step. Subtraction (frmTaf, frmTaf2): step to the hundred, the exchange
// hundred pressed or dragged into the T column, the tens rest step.
#include "frmWissel.h"

namespace zolp {
class RandomSource;
}

namespace zolp::wissel {
// What the tens-only windows of one family do differently.
struct TVenster {
    int honderdtal;   // the hundreds digit: 0 or more fixed, -1 drawn from 1..8
    bool tKolomStap;  // frmTaf2: a drag over the T column closes it (the T-column drag step)
};

// A tens-only sum: the hundreds digit (drawn or fixed), the tens digits as a pair that crosses the
// hundred (addition: t1 + t2 >= 11; subtraction: t1 < t2), and what the steps need of them.
struct SomT {
    int honderdtal, tiental1, tiental2;
    int getal1, getal2;
    int bijTien;  // the step to the hundred
    int restT;    // the tens left after it
    int uitkomst;
};
SomT trekSomT(RandomSource& r, int honderdtal, bool optellen);
}  // namespace zolp::wissel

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
    explicit frmWisselT(zolp::wissel::Naam naam);

    void trek() override;
    void toonSom() override;
    int eersteStapBedrag() const override { return bijTien; }
    int bereikt(int F) const override { return optellen() ? F + bijTien : F - bijTien; }
    int laatsteRest() const override { return 10 * restT; }

private:
    void wissel();      // the hundreds exchange (addition) or the full exchange (subtraction)
    void kolomHStap();  // subtraction: a drag over the H column
    void kolomTStap();  // frmTaf2: a drag over the T column

    const zolp::wissel::TVenster& t_;
};
