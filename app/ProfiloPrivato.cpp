/*
 * Reads and writes single keys of an INI file, going through the whole file on each call with no
 * cache. Both leggi and scrivi split it with leggiRighe and recognise lines with eSezione and
 * eChiave, so they agree on the section and key they find: names match without regard to case, and
 * only the first section of a name counts. A write keeps the other lines in place but saves
 * everything as UTF-8 with CRLF endings.
 */
#include "ProfiloPrivato.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

namespace {

// The file's lines; text that is not valid UTF-8 is read as Latin-1 (files written on old stations).
bool leggiRighe(const QString& file, QStringList& righe) {
    QFile f(ProfiloPrivato::percorsoLocale(file));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray byte = f.readAll();
    auto decodifica = QStringDecoder(QStringDecoder::Utf8);
    QString testo = decodifica(byte);
    if (decodifica.hasError()) testo = QString::fromLatin1(byte);
    // A byte order mark left in front would keep the first line from starting with "[", and its
    // section would not be found.
    if (testo.startsWith(QChar(0xFEFF))) testo.remove(0, 1);
    righe = testo.split('\n');
    for (auto& r : righe)
        if (r.endsWith('\r')) r.chop(1);
    return true;
}

bool eSezione(const QString& riga, QString* nome) {
    const QString t = riga.trimmed();
    if (!t.startsWith('[')) return false;
    const int fine = t.indexOf(']');
    if (fine < 0) return false;
    *nome = t.mid(1, fine - 1).trimmed();
    return true;
}

bool eChiave(const QString& riga, QString* chiave, QString* valore) {
    const QString t = riga.trimmed();
    if (t.isEmpty() || t.startsWith(';')) return false;
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". "a=" is a key with
    // an empty value, which leggi returns instead of the default.
    const int uguale = t.indexOf('=');
    if (uguale < 0) return false;
    *chiave = t.left(uguale).trimmed();
    *valore = t.mid(uguale + 1).trimmed();
    return true;
}

} // namespace

QString ProfiloPrivato::percorsoLocale(const QString& percorso) {
    QString p = percorso;
    p.replace('\\', '/');
    return p;
}

QString ProfiloPrivato::leggi(const QString& file, const QString& sezione, const QString& chiave,
                              const QString& predefinito, int massimo) {
    QStringList righe;
    if (!leggiRighe(file, righe)) return predefinito.left(massimo);
    bool dentro = false;
    for (const QString& riga : righe) {
        QString nome, k, v;
        if (eSezione(riga, &nome)) {
            if (dentro) break; // first occurrence of the section only
            dentro = nome.compare(sezione, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (dentro && eChiave(riga, &k, &v) && k.compare(chiave, Qt::CaseInsensitive) == 0)
            return v.left(massimo);
    }
    return predefinito.left(massimo);
}

int ProfiloPrivato::scrivi(const QString& file, const QString& sezione, const QString& chiave,
                           const QString& valore) {
    QStringList righe;
    // A file that does not exist yet starts out empty, and the save below creates it.
    if (!leggiRighe(file, righe)) righe.clear();
    // Splitting "a=1\r\n" leaves an empty last element; without this loop each write would add one
    // more blank line at the end.
    while (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    int inizio = -1, fine = -1;
    for (int i = 0; i < righe.size(); ++i) {
        QString nome;
        if (eSezione(righe[i], &nome)) {
            if (inizio >= 0) {
                fine = i;
                break;
            }
            if (nome.compare(sezione, Qt::CaseInsensitive) == 0) inizio = i;
        }
    }
    const QString nuova = chiave + "=" + valore;
    if (inizio < 0) {
        righe << QString("[%1]").arg(sezione) << nuova;
    } else {
        // No later section header was found, so the section runs to the end of the file.
        if (fine < 0) fine = righe.size();
        bool scritta = false;
        for (int i = inizio + 1; i < fine; ++i) {
            QString k, v;
            if (eChiave(righe[i], &k, &v) && k.compare(chiave, Qt::CaseInsensitive) == 0) {
                righe[i] = nuova;
                scritta = true;
                break;
            }
        }
        if (!scritta) {
            // The new key goes ahead of the blank lines that part this section from the next. With
            // "[A]", "x=1", "", "[B]", inizio is 0 and fine is 3; dove steps back to 2, right
            // after "x=1".
            int dove = fine;
            while (dove > inizio + 1 && righe[dove - 1].trimmed().isEmpty())
                --dove;
            righe.insert(dove, nuova);
        }
    }
    // QSaveFile writes to a temporary file and replaces the real one only in commit, which also
    // fails after a failed write; the old contents then stay as they were and the result is 0.
    QSaveFile f(percorsoLocale(file));
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write((righe.join("\r\n") + "\r\n").toUtf8());
    return f.commit() ? 1 : 0;
}
