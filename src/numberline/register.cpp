#include "register.h"

namespace zolp {
void registerNumberlineForms() {}
}  // namespace zolp
