#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 41 - 16, a borrow from the tens only.
class frmTEafb : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEafb");
    frmTEafb() : frmWisselTE(rij) {}
};
