#pragma once

namespace zolp {
// Makes the number-line windows known by name, so the main menu can open them.
void registerNumberlineForms();
}  // namespace zolp
