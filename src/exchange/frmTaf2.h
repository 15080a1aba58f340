#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 140 - 90, one hundred and tens minus tens.
class frmTaf2 : public frmWisselT {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTaf2");
    frmTaf2() : frmWisselT(rij) {}
};
