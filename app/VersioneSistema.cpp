/*
 * Works in two steps: one function fills a version record from Qt, the other turns such a record
 * into a name to show. The reader leaves the platform at -1, so its records take the default
 * branch and show Qt's product name.
 */
#include "VersioneSistema.h"

#include <QSysInfo>

VersioneSistema LeggiVersioneSistema() {
    VersioneSistema v;
    v.letta = true;
    v.nomeSistema = QSysInfo::prettyProductName();
    return v;
}

QString NomeVersione(const VersioneSistema& v) {
    if (!v.letta) return "Unable to identify your version of Windows.";
    switch (v.piattaforma) {
    case 0:
        return "Win32s on Windows 3.1";
    case 1:
        if (v.minore == 0) return "Windows 95";
        if (v.minore == 90) return "Windows Me";
        return "Windows 98";
    case 2:
        if (v.maggiore == 3) return "Windows NT 3.5";
        if (v.maggiore == 4) return "Windows NT 4.0";
        if (v.maggiore == 5 && v.minore == 0) return "Windows 2000";
        if (v.maggiore == 5 && v.minore == 1) return "Windows XP";
        if (v.maggiore == 5 && v.minore == 2) return "Windows Server 2003";
        if (v.maggiore == 6 && v.minore == 0) return "Windows Vista/Server 2008";
        if (v.maggiore == 6 && v.minore == 1) return "Windows 7/Server 2008 R2";
        // Platform 2 with a pair not listed above, for example 5.3, ends here.
        return "Windows NT";
    default:
        return v.nomeSistema;
    }
}
