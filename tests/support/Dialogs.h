#pragma once

/// Answers the dialogs of the command URIs by touch. Each fails the test when its dialog is not open.
namespace support {

void acceptConfirmation();
void passParentalGate();

}  // namespace support
