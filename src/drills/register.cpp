#include "register.h"

namespace zolp {
void registerDrillForms() {}
}  // namespace zolp
