#pragma once

#include <QString>

// Trim as the original runtime did it: leading and trailing blanks (" ") only; tabs and other white
// space stay.
QString SenzaSpazi(const QString& testo);
