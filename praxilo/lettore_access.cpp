// The client's separate reader of Access files: praxilo_lettore_access -- FILE TABLE...
// Reads the tables named (without regard to case; a table the file lacks is left out) with libmdb and
// writes them, or the error met, to its standard output as FlussoTabelleAccess describes, after the
// start signal that tells the client it is running (LettoreAccessSeparato::SegnaleAvvio). The client
// runs it with limits on memory and time (LettoreAccessSeparato), so that a damaged file that makes the
// library crash or run away ends this process only. Exit status 0 whenever the stream was written.
#include "Errore.h"
#include "FlussoTabelleAccess.h"
#include "LettoreAccessSeparato.h"
#include "LetturaAccess.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <unistd.h>

namespace {

bool scriviTutto(const QByteArray& b) {
    const char* p = b.constData();
    qsizetype resto = b.size();
    while (resto > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size_t(resto));
        if (n <= 0) return false;
        p += n;
        resto -= n;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Before anything that could fail on the file.
    if (!scriviTutto(LettoreAccessSeparato::SegnaleAvvio.toByteArray())) return 1;
    if (argc < 3 || QByteArrayView(argv[1]) != "--") {
        std::fputs("uso: praxilo_lettore_access -- FILE TABELLA...\n", stderr);
        return 2;
    }
    QByteArray flusso;
    try {
        LetturaAccess mdb;
        mdb.apri(QFile::decodeName(argv[2]));
        QVector<TabellaAccess> tabelle;
        for (int i = 3; i < argc; ++i) {
            const QString nome = mdb.nomeTabella(QString::fromLocal8Bit(argv[i]));
            if (!nome.isEmpty()) tabelle.push_back({nome, mdb.colonne(nome), mdb.leggi(nome)});
        }
        flusso = FlussoTabelleAccess::scrivi(tabelle);
    } catch (const Errore& e) {
        flusso = FlussoTabelleAccess::scriviErrore(e);
    } catch (const std::exception& e) {
        flusso = FlussoTabelleAccess::scriviErrore(Errore(ErroreDriver, QString::fromLocal8Bit(e.what())));
    }
    return scriviTutto(flusso) ? 0 : 1;
}
