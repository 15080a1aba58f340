#include "register.h"

#include "MDIForm2.h"
#include "frmbasis.h"
#include "frmmecenaat1.h"

namespace zolp {
void registerShellForms() {
    Forms::registerForm<MDIForm2>();
    Forms::registerForm<frmmecenaat1>();
    Forms::registerForm<frmbasis>();
}
}  // namespace zolp
