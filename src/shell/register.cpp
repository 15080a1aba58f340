/*
 * Registers the seven shell window types with Forms, one registerForm call per type and nothing
 * else.
 */
#include "register.h"

#include "MDIForm2.h"
#include "frmSplash.h"
#include "frmbasis.h"
#include "frminfo.h"
#include "frmmecenaat1.h"

namespace zolp {
void registerShellForms() {
    Forms::registerForm<MDIForm2>();
    Forms::registerForm<frmmecenaat1>();
    Forms::registerForm<frmbasis>();
    Forms::registerForm<frmSplash1>();
    Forms::registerForm<frmSplash2>();
    Forms::registerForm<frmSplash3>();
    Forms::registerForm<frminfo>();
}
}  // namespace zolp
