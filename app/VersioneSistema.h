#pragma once

#include <QString>

// What the system says of its own version: the Windows version record where there is one, else the
// system's own name.
struct VersioneSistema {
    bool letta = false;   // the version query answered
    int piattaforma = -1; // Windows platform identifier (0, 1, 2), -1 for any other system
    int maggiore = 0;
    int minore = 0;
    QString nomeSistema; // the system's own name when it is not Windows
};

VersioneSistema LeggiVersioneSistema();

// The name of a version: the Windows names by platform, major and minor version; a failed query gives
// "Unable to identify your version of Windows."; another system gives its own name.
QString NomeVersione(const VersioneSistema& v);
