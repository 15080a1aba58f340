#include "register.h"

#include "frmTaf.h"
#include "frmTaf2.h"
#include "frmTbij.h"
#include "frmTbij2.h"

namespace zolp {
void registerExchangeForms() {
    Forms::registerForm<frmTbij>();
    Forms::registerForm<frmTbij2>();
    Forms::registerForm<frmTaf>();
    Forms::registerForm<frmTaf2>();
}
}  // namespace zolp
