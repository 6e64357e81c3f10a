/*
 * Lists the customer's documents and opens the chosen one. Form_Load fills the grid for the
 * session's customer code; a double click turns the current row into a document id, raises the
 * waiting panel and calls DownloadFile. That method downloads, takes the panel down and only then
 * shows a message or passes the file to the shell.
 */
#include "fmAreaRiservata.h"

#include "CarattereSchermo.h"
#include "Dialoghi.h"
#include "DocumentiCliente.h"
#include "GestioneErrore.h"
#include "GrigliaDati.h"
#include "LayoutGriglia.h"
#include "NumeriItaliani.h"
#include "PannelloAttesa.h"
#include "RidisegnaOra.h"
#include "Servizi.h"
#include "Sessione.h"
#include "Shell.h"
#include "StileColonna.h"
#include "Tavolozza.h"

#include <QFileInfo>
#include <QLabel>

namespace {

// `id` is hidden but must stay first, since griOrdini_DblClick reads it as cell 1.
QVector<ColonnaProgetto> colonneDocumenti() {
    return {{"id", "id", "id", 1200, true, ""},
            {"tipo", "tipo", "tipo documento", 1908, false, ""},
            {"numero", "numero_documento", "numero", 1800, false, ""},
            {"data", "data_documento", "data", 1608, false, ""},
            {"nome", "nome_file", "nome documento", 1200, false, ""}};
}

LayoutGriglia formatoDocumenti() {
    LayoutGriglia l;
    // These are the keys of colonneDocumenti; a key renamed there must be renamed here too.
    for (const char* chiave : {"id", "data", "numero", "nome", "tipo"})
        l.colonne.append({.allineamento = sgAlignCenterCenter, .chiave = QString::fromLatin1(chiave)});
    return l;
}

} // namespace

fmAreaRiservata::fmAreaRiservata(QWidget* genitore)
    : SchermoElenco(genitore, QStringLiteral("fmAreaRiservata"), QStringLiteral("Praxilo - Area riservata"),
                    QStringLiteral("AREA RISERVATA  (doppio click per aprire il documento)")) {
    griOrdini->setToolTip(QStringLiteral("Doppio click per visualizzare il Documento"));
    griOrdini->impostaColonneProgetto(colonneDocumenti());
    connect(griOrdini, &GrigliaDati::dblClick, this, [this] { griOrdini_DblClick(); });

    picDownload = new PannelloAttesa(this, QStringLiteral("picDownload"));
    // Centred by half its size: 501 - 300 = 201 from the left and 345 - 80 = 265 from the top.
    picDownload->setGeometry(Larghezza / 2 - 300, Altezza / 2 - 80, 600, 160);
    picDownload->setFrameStyle(QFrame::Box | QFrame::Plain);
    picDownload->impostaSfumatura(Tavolozza::SfumaturaAttesa, Tavolozza::SfumaturaFine);
    const struct {
        const char* nome;
        const char* testo;
        double punti;
        bool grassetto;
    } righe[] = {{"lbDownload_0", "DOWNLOAD DOCUMENTO IN CORSO...", 13, true},
                 {"lbDownload_1", "attendere prego..", 10, false}};
    for (const auto& r : righe) {
        QLabel* l = picDownload->riga(QString::fromLatin1(r.nome), QString::fromLatin1(r.testo));
        l->setFont(CarattereSchermo(r.punti, r.grassetto));
    }
    picDownload->hide();
}

fmAreaRiservata::~fmAreaRiservata() = default;

void fmAreaRiservata::mostraModale(QWidget* sopra) {
    // The screen lives on the stack, so it is destroyed as soon as apriModale returns.
    fmAreaRiservata schermo(sopra);
    schermo.apriModale();
}

void fmAreaRiservata::Form_Load() {
    Trappa("FormLoad", [&] {
        // The rows are bound before the layout is applied. If the query throws, the trap ends the
        // method here and the alignments are not set.
        riempiElenco(ElencoDocumenti(sessione().CodiceCliente));
        ApplicaLayout(*griOrdini, formatoDocumenti());
    });
}

void fmAreaRiservata::griOrdini_DblClick() {
    Trappa("griOrdini_DblClick", [&] {
        if (griOrdini->rowCount() <= 1) return;
        // The current record counts from 0 and row 0 is the heading, so record 0 is row 1; -1, no
        // current record, gives 0 and is turned away below.
        const int riga = griOrdini->recordCorrente() + 1;
        if (riga < 1) return;
        const QVariant id = griOrdini->cellAt(riga, 1);
        // Tested before the conversion and before the waiting panel appears, so a cell without a
        // number does nothing visible.
        if (!NumeriItaliani::eNumero(id)) return;
        const int32_t numero = NumeriItaliani::cLng(id);
        picDownload->mostra();
        DownloadFile(numero);
    });
}

void fmAreaRiservata::DownloadFile(int32_t id) {
    // A guard whose destructor hides the panel, so it comes down on a normal exit and on an
    // exception alike.
    struct NascondiAttesa {
        PannelloAttesa* p;
        ~NascondiAttesa() { p->hide(); }
    };
    Trappa("DownloadFile", [&] {
        // Declared outside the inner block, because the result is still needed after the guard has
        // gone.
        DocumentoScaricato documento;
        {
            // Hidden before any message, the error report's included.
            NascondiAttesa attesa{picDownload};
            // Paints the panel now: the download starts before control returns to the event loop,
            // which would otherwise do the painting.
            RidisegnaOra(picDownload);
            documento = ScaricaDocumento(id);
        }
        // Any outcome but Scaricato ends with its own message and nothing is opened.
        if (documento.esito != DocumentoScaricato::Esito::Scaricato) {
            Servizi::dialoghi().avviso(MessaggioDocumento(documento.esito, id));
            return;
        }
        // No program for the file's type: the file stays where it was written, and the optician is told
        // its name and where it is.
        if (!Servizi::shell().apri(documento.percorso))
            Servizi::dialoghi().avviso("Attenzione, non è stato possibile aprire il documento " +
                                       QFileInfo(documento.percorso).fileName() +
                                       ".\nIl documento è stato salvato in:\n" + documento.percorso);
    });
}
