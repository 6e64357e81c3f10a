#pragma once

#include "Recordset.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

// The customer documents: the list of one optician's documents and the download of one of them into
// the folder "pdf" of the program's folder.

// The optician's documents (id, tipo, nome_file, codice_cliente, numero_documento, data_documento),
// newest first: by date, then number, then file name, each descending. Errore when the query fails.
Recordset ElencoDocumenti(const QString& codiceCliente);

// The name a document's file gets in the pdf folder: the stored name reduced to its last part (what
// follows the last "\" or "/"). Nothing for Null, and for a name that would not name a file inside the
// folder: empty or blank, "." or "..", a drive ("C:..."), a NUL character.
std::optional<QString> NomeFileDocumento(const QVariant& nomeFile);

// What a download did.
struct DocumentoScaricato {
    enum class Esito {
        Scaricato,    // the file is written: `percorso`
        NonTrovato,   // the server holds no document of that id
        SenzaFile,    // the document's bytes are Null
        NomeRifiutato // its file name is Null or refused by NomeFileDocumento
    };
    Esito esito = Esito::NonTrovato;
    QString percorso;
};

// Downloads the document `id` into pdf/ under its reduced name, replacing a file of that name. The file
// is written beside its final name and renamed into place only when whole, so a failed write leaves the
// previous file (or none) and no part of the new one. Only Scaricato writes anything. Errore when the
// query fails, 75 when the file cannot be written (the folder missing, the name taken by a folder, ...).
DocumentoScaricato ScaricaDocumento(int32_t id);

// The message of a download that wrote nothing (an OK box, no icon); empty for Scaricato.
QString MessaggioDocumento(DocumentoScaricato::Esito esito, int32_t id);
