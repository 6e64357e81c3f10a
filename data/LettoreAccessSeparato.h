#pragma once

#include "TabellaAccess.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// What the separate Access reader may use before it is stopped.
struct LimitiLetturaAccess {
    qint64 memoria = qint64(1) << 30;       // address space of the reader, bytes (RLIMIT_AS)
    int processoreSecondi = 30;             // processor time of the reader (RLIMIT_CPU)
    int attesaMs = 60000;                   // wall-clock time before the reader is stopped
    qint64 uscitaMassima = qint64(1) << 29; // bytes the reader may write
};

// Reads tables of an Access file in a separate process of ours, the reader program beside the
// executable (NomeProgramma), so that a damaged file on which libmdb crashes, loops or allocates
// without bound costs that process only. The reader runs with a limited address space and processor
// time, and is stopped after a wall-clock time; its standard output, at most `uscitaMassima` bytes, is
// the stream of FlussoTabelleAccess, checked as a whole.
//
// Errors (Errore): what the reader met in the file (3024 no such file, 3343 not an Access database,
// ...) as it reported it; 3343 as well when the reader crashed, ran past a limit, ended with a failure
// or wrote a stream that is not well formed; 53 when the reader program cannot be started.
class LettoreAccessSeparato {
public:
    static inline const QString NomeProgramma = QStringLiteral("praxilo_lettore_access");

    using Limiti = LimitiLetturaAccess;

    // `comando`: the program and its first arguments, to which the file and the table names are
    // appended; empty = the reader program (programmaPredefinito).
    explicit LettoreAccessSeparato(QStringList comando = {}, Limiti limiti = {});

    // The tables among `tabelle` that the file holds (names compared without regard to case), in the
    // order asked; a table the file lacks is left out.
    QVector<TabellaAccess> leggi(const QString& percorso, const QStringList& tabelle) const;

    // The reader program: NomeProgramma in the folder of the running executable, unless another path
    // was set (the tests, whose executables live elsewhere). An empty path puts the default back.
    static QString programmaPredefinito();
    static void impostaProgrammaPredefinito(const QString& percorso);

private:
    QStringList comando_;
    Limiti limiti_;
};
