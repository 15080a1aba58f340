#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 12 - 7, one ten exchanged for ones.
class frmTEaf1 : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEaf1");
    frmTEaf1() : frmWisselTE(rij) {}
};
