/*
 * Registers each of the six number-line window classes with Forms, one registerForm call per
 * class.
 */
#include "register.h"

#include "vensters.h"

namespace zolp {
void registerNumberlineForms() {
    Forms::registerForm<frmzolpdraad>();
    Forms::registerForm<frmzolpdraadmin>();
    Forms::registerForm<frmzolpdraad2b>();
    Forms::registerForm<frmzolpdraad2minb>();
    Forms::registerForm<frmzolpdraad2>();
    Forms::registerForm<frmzolpdraad2min>();
}
}  // namespace zolp
