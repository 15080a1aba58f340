#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 280 + 70, hundreds and tens plus tens.
class frmTbij : public frmWisselT {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTbij");
    frmTbij() : frmWisselT(rij) {}
};
