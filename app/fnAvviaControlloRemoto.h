#pragma once

#include <cstdint>

// Starts the remote-assistance tool tw.exe of the program's folder, without waiting for it and without
// looking at the shell's answer. When the file is missing it shows "Attenzione, teleassistenza non
// trovata, collegarsi al sito <site> per scaricarlo" (information icon), <site> being the installation
// setting "SitoAssistenza". Failures are reported under "fnAvviaControlloRemoto". Always 0.
int16_t fnAvviaControlloRemoto();
