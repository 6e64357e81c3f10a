#pragma once

#include <QString>

// The separate Access reader as the build made it, set as the client's reader program (the tests'
// executables do not live beside it). AmbienteProva sets it; a test without one calls this itself.
QString ProgrammaLettoreAccessProva();
void ImpostaLettoreAccessProva();
