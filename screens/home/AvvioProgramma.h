#pragma once

#include "Avvio.h"

// The start-up steps of the screens: the version check and the login screen.
PassiAvvio PassiAvvioProgramma();
