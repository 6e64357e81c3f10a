#pragma once

#include "TabellaAccess.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// What the separate Access reader may use before it is stopped. In a sanitizer build the reader program
// reserves terabytes of address space at its start, so there its memory is its resident size (the
// sanitizer's own limit) instead, and its times are three times as long; a reader given as a command of
// another program keeps these limits as they are.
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
// The reader's first bytes are SegnaleAvvio, written as soon as it runs, before it opens the file: a
// reader that ends without them never started (a missing library, a limit it cannot start under), which
// is no fault of the file.
//
// Errors (Errore): what the reader met in the file (3024 no such file, 3343 not an Access database,
// ...) as it reported it; 3343 as well when the reader crashed, ran past a limit, ended with a failure
// or wrote a stream that is not well formed; 53 when the reader program cannot be started or ends
// before its start signal.
class LettoreAccessSeparato {
public:
    static inline const QString NomeProgramma = QStringLiteral("praxilo_lettore_access");
    static constexpr QByteArrayView SegnaleAvvio = "PRAXILO-LETTORE-AVVIATO\n";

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
