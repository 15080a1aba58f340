#pragma once

namespace zolp {
// Makes the exchange windows known by name, so the main menu can open them.
void registerExchangeForms();
}  // namespace zolp
