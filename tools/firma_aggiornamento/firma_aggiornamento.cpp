// The signing tool of the distributor's maintenance station: makes the Ed25519 key pair of the
// updates and signs an updater for a version, so that clients accept it.
//
//   firma_aggiornamento genera CHIAVE_PRIVATA
//       writes a new private key file (owner-only) and prints the public key (base64), the value of
//       the clients' setting ChiavePubblicaAggiornamenti
//   firma_aggiornamento chiave-pubblica CHIAVE_PRIVATA
//       prints the public key of an existing private key file
//   firma_aggiornamento firma CHIAVE_PRIVATA VERSIONE FILE
//       prints the signature (base64) of FILE published as VERSIONE for the program "client"
//   firma_aggiornamento sql CHIAVE_PRIVATA|- VERSIONE FILE
//       prints the SQL that publishes FILE as VERSIONE in lc_versioni, with its signature row, in one
//       transaction; "-" in place of the key publishes without a signature (clients refuse it)
#include "Errore.h"
#include "FirmaAggiornamento.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

const QString Programma = QStringLiteral("client");

int uso() {
    std::fprintf(stderr, "uso:\n"
                         "  firma_aggiornamento genera CHIAVE_PRIVATA\n"
                         "  firma_aggiornamento chiave-pubblica CHIAVE_PRIVATA\n"
                         "  firma_aggiornamento firma CHIAVE_PRIVATA VERSIONE FILE\n"
                         "  firma_aggiornamento sql CHIAVE_PRIVATA|- VERSIONE FILE\n");
    return 2;
}

QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw Errore(53, "File '" + percorso + "': " + f.errorString());
    return f.readAll();
}

void stampa(const QByteArray& riga) {
    std::fwrite(riga.constData(), 1, size_t(riga.size()), stdout);
    std::fputc('\n', stdout);
}

// A text as a SQL literal that needs no quoting: its UTF-8 bytes in hexadecimal.
QByteArray testoSql(const QString& testo) {
    return "CONVERT(X'" + testo.toUtf8().toHex() + "' USING utf8mb4)";
}

QByteArray riga(const QString& programma, const QString& versione, const QByteArray& byte) {
    return "INSERT INTO lc_versioni (programma, versione, file_binario) VALUES (" + testoSql(programma) +
           ", " + testoSql(versione) + ", X'" + byte.toHex() + "');";
}

int esegui(const QStringList& a) {
    if (a.size() == 2 && a[0] == "genera") {
        const auto coppia = FirmaAggiornamento::generaCoppia();
        FirmaAggiornamento::scriviChiavePrivata(a[1], coppia.privata);
        stampa(coppia.pubblica.toBase64());
        return 0;
    }
    if (a.size() == 2 && a[0] == "chiave-pubblica") {
        stampa(FirmaAggiornamento::pubblicaDa(FirmaAggiornamento::leggiChiavePrivata(a[1])).toBase64());
        return 0;
    }
    if (a.size() == 4 && a[0] == "firma") {
        const QByteArray privata = FirmaAggiornamento::leggiChiavePrivata(a[1]);
        stampa(FirmaAggiornamento::firma(privata, Programma, a[2], leggiFile(a[3])).toBase64());
        return 0;
    }
    if (a.size() == 4 && a[0] == "sql") {
        const QByteArray file = leggiFile(a[3]);
        const QString firmaProgramma = FirmaAggiornamento::programmaFirma(Programma);
        stampa("START TRANSACTION;");
        stampa("DELETE FROM lc_versioni WHERE programma IN (" + testoSql(Programma) + ", " +
               testoSql(firmaProgramma) + ");");
        stampa(riga(Programma, a[2], file));
        if (a[1] != "-") {
            const QByteArray privata = FirmaAggiornamento::leggiChiavePrivata(a[1]);
            stampa(riga(firmaProgramma, a[2], FirmaAggiornamento::firma(privata, Programma, a[2], file)));
        }
        stampa("COMMIT;");
        return 0;
    }
    return uso();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();
    try {
        return esegui(argomenti);
    } catch (const Errore& e) {
        std::fprintf(stderr, "firma_aggiornamento: %s\n", e.descrizione.toLocal8Bit().constData());
        return 1;
    }
}
