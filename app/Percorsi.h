#pragma once

#include <QString>

// The program's folder: where conn.ini, the marker files and every file the client writes live. It is
// the executable's folder unless a test names another.
QString CartellaProgramma();
void ImpostaCartellaProgramma(const QString& cartella);
// A file in the program's folder.
QString PercorsoProgramma(const QString& nome);
// True when the listing of the program's folder returns `nome` exactly as written (case included).
bool MarcatorePresente(const QString& nome);
