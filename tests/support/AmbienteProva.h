#pragma once

#include "DialoghiFinti.h"
#include "ShellFinta.h"

#include <QMap>
#include <QTemporaryDir>

// One test's world: a fresh session, a temporary program folder with conn.ini and the installation
// settings pointing at the tests' server, and the dialogs and shell fakes installed. Ending the program
// is recorded in `terminato` instead. Everything is put back when it goes.
class AmbienteProva {
public:
    AmbienteProva();
    ~AmbienteProva();
    AmbienteProva(const AmbienteProva&) = delete;
    AmbienteProva& operator=(const AmbienteProva&) = delete;

    QString cartella() const { return dir_.path(); }
    QString percorso(const QString& nome) const { return dir_.filePath(nome); }

    // conn.ini of the program folder; the keys not given are left out of the file.
    void scriviConnIni(const QMap<QString, QString>& chiavi);
    // conn.ini pointing at the tests' server with the normal account, plus `altre` keys.
    void scriviConnIniProva(const QMap<QString, QString>& altre = {});
    // The installation settings: the tests' passwords and hosts, overridden by `altre`.
    void scriviImpostazioni(const QMap<QString, QString>& altre = {});
    void creaFile(const QString& nome, const QByteArray& contenuto = {});

    DialoghiFinti dialoghi;
    ShellFinta shell;
    bool terminato = false;

private:
    QTemporaryDir dir_;
};
