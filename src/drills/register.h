#pragma once

namespace zolp {
// Makes the drill windows known by name, so the choosers can open them.
void registerDrillForms();
}  // namespace zolp
