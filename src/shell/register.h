#pragma once

namespace zolp {
// Makes the shell's windows known by name.
void registerShellForms();
}  // namespace zolp
