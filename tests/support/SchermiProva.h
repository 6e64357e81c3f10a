#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtGlobal>

// Gives the offscreen platform the screens `schermi`, the JSON array of its configuration file (each screen
// with its name, x, y, width and height, in pixels of the virtual desktop). Called from a test's initMain,
// before the application exists; the file lasts as long as the process.
inline void SchermiOffscreen(const char* schermi) {
    static QTemporaryFile file(QDir::tempPath() + "/praxilo-schermi-XXXXXX.json");
    if (!file.open()) qFatal("no file for the screens");
    file.write(QByteArray(R"({"screens": )") + schermi + "}");
    file.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
}
