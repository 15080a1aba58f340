#pragma once
#include "frmWisselT.h"

// Tens-only exchange window: 40 + 90, tens plus tens over the hundred.
class frmTbij2 : public frmWisselT {
    Q_OBJECT
public:
    frmTbij2() : frmWisselT(zolp::wissel::Naam::frmTbij2) {}
};
