#pragma once

#include <QString>

// One key of a private-profile file through the shared settings-file object; "0" when missing.
// On an error it shows the bare description and returns empty text.
QString LeggiIni(const QString& file, const QString& sezione, const QString& chiave);

// Fills the session's conn.ini settings and test mode (the marker test.txt).
void LeggiConnIni();
