#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 320 - 60, hundreds and tens minus tens.
class frmTaf : public frmWisselT {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTaf");
    frmTaf() : frmWisselT(rij) {}
};
