#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 140 - 90, one hundred and tens minus tens.
class frmTaf2 : public frmWisselT {
    Q_OBJECT
public:
    frmTaf2() : frmWisselT(zolp::wissel::Naam::frmTaf2) {}
};
