#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 320 - 60, hundreds and tens minus tens.
class frmTaf : public frmWisselT {
    Q_OBJECT
public:
    frmTaf() : frmWisselT(zolp::wissel::Naam::frmTaf) {}
};
