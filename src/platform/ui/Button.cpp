/*
 * Asks the pointer which button it holds and compares addresses.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Pointer.h"

namespace ff {

bool Button::IsHeld() const {
    return Pointer::HeldButton() == this;
}

} // namespace ff
