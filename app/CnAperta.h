#pragma once

#include "ConnessioneServer.h"

// The session's server connection `Cn`, for a procedure about to query it. Errore 91 when the session
// has none, 3704 when it is closed.
ConnessioneServer& CnAperta();
