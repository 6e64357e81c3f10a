/*
 * Lists a customer's documents and saves one of them from the database to the pdf folder.
 * ScaricaDocumento fetches the row, has NomeFileDocumento reduce the stored name to a plain file
 * name, and writes the bytes only when both name and bytes are usable. Its Esito then selects the
 * text in MessaggioDocumento.
 */
#include "DocumentiCliente.h"

#include "CnAperta.h"
#include "Errore.h"
#include "Percorsi.h"
#include "ScritturaFile.h"

#include <QRegularExpression>

Recordset ElencoDocumenti(const QString& codiceCliente) {
    return CnAperta().interroga(
        "Select id, tipo, nome_file, codice_cliente, numero_documento, data_documento from lc_documenti "
        "where "
        "codice_cliente = ? order by data_documento desc, numero_documento desc, nome_file desc",
        {codiceCliente});
}

std::optional<QString> NomeFileDocumento(const QVariant& nomeFile) {
    if (!nomeFile.isValid() || nomeFile.isNull()) return std::nullopt;
    const QString intero = nomeFile.toString();
    // Without a separator lastIndexOf gives -1, so mid(0) keeps the whole text; "a\b/c.pdf"
    // becomes "c.pdf".
    const QString nome = intero.mid(intero.lastIndexOf(QRegularExpression(QStringLiteral("[\\\\/]"))) + 1);
    // The trimmed copy serves only the checks below; the returned name keeps its blanks.
    const QString spoglio = nome.trimmed();
    if (spoglio.isEmpty() || spoglio == QLatin1String(".") || spoglio == QLatin1String(".."))
        return std::nullopt;
    if (nome.contains(QChar(0))) return std::nullopt;
    // A drive prefix outlives the cut above when no separator follows it, as in "C:a.pdf".
    static const QRegularExpression unita(QStringLiteral("^[A-Za-z]:"));
    if (unita.match(nome).hasMatch()) return std::nullopt;
    return nome;
}

DocumentoScaricato ScaricaDocumento(int32_t id) {
    Recordset rs = CnAperta().interroga("Select binario, nome_file from lc_documenti where id = ?", {id});
    if (rs.eof()) return {DocumentoScaricato::Esito::NonTrovato, {}};
    // The name is tested before the bytes, so a document that fails both tests is reported as
    // NomeRifiutato.
    const std::optional<QString> nome = NomeFileDocumento(rs.value("nome_file"));
    if (!nome) return {DocumentoScaricato::Esito::NomeRifiutato, {}};
    if (rs.isNull("binario")) return {DocumentoScaricato::Esito::SenzaFile, {}};
    const QString percorso = PercorsoProgramma(QStringLiteral("pdf/") + *nome);
    ScriviFileIntero(percorso, rs.value("binario").toByteArray());
    rs.chiudi();
    return {DocumentoScaricato::Esito::Scaricato, percorso};
}

QString MessaggioDocumento(DocumentoScaricato::Esito esito, int32_t id) {
    const QString numero = QString::number(id);
    switch (esito) {
    case DocumentoScaricato::Esito::Scaricato:
        return {};
    case DocumentoScaricato::Esito::NonTrovato:
        return "Attenzione, errore nel recupero del documento con identificativo: " + numero;
    case DocumentoScaricato::Esito::SenzaFile:
        return "Attenzione, il documento con identificativo: " + numero + " non contiene alcun file.";
    case DocumentoScaricato::Esito::NomeRifiutato:
        return "Attenzione, il nome del file del documento con identificativo: " + numero + " non è valido.";
    }
    return {};
}
