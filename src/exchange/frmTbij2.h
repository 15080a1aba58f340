#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 40 + 90, tens plus tens over the hundred.
class frmTbij2 : public frmWisselT {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTbij2");
    frmTbij2() : frmWisselT(rij) {}
};
