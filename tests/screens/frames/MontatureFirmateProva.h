#pragma once

// The world of the designer-frames screen tests: the tests' server with the shared frames rows
// (MontatureProva) and their supplier and line lists, a fresh session logged in as an optician
// (exclusivity group and warehouse chosen by the test) in test mode, the session's connection Cn open, a
// real local cart, the dialog and shell fakes, a recorded home page, and the screen as the home page
// opens it.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "CarrelloProva.h"
#include "CasellaCombinata.h"
#include "CatalogoProva.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "FotoProva.h"
#include "GrigliaDati.h"
#include "PaginaInizialeFinta.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmMontatureFirmate.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

inline const char* ElenchiMontature = R"SQL(
INSERT INTO lc_disp_fornitori (descrizione) VALUES ('beta'), ('ALPHA');
INSERT INTO lc_disp_linee (DESCRIZIONE) VALUES ('BOREALE'), ('aurora'), ('AURORA SPORT'), ('D''ORO');
)SQL";

class MontatureFirmateProva {
public:
    explicit MontatureFirmateProva(int16_t esclusivo = 1, const QString& magazzino = QStringLiteral("2")) {
        ambiente.scriviConnIniProva();
        ambiente.scriviImpostazioni();
        Sessione& s = sessione();
        s.Cn = ServerProva::connessione();
        s.Connesso = true;
        s.ModalitaTest = true;
        s.ServerEffettivo = ServerProva::host();
        s.CodiceCliente = QStringLiteral("RSS001");
        s.EsclusivoOttico = esclusivo;
        s.MagazzinoOtticoTesto = magazzino;
        s.MagazzinoOttico = int16_t(magazzino.toInt());
        s.ModalitaConfidenziale = false;
        const QString file = ambiente.percorso(QStringLiteral("locale.db"));
        if (!DatabaseLocaleProva::crea(file).isEmpty()) qFatal("no local database");
        if (Apri_Databas(s.DbLocale, file, QStringLiteral("SI"), QStringLiteral("SI")) != 1)
            qFatal("the local database did not open");
        s.connIni.dbmaster = file;
        locale = file;
    }
    ~MontatureFirmateProva() { schermo.reset(); }

    // The screen as the home page opens it: IndiceScheda 1, IndiceMenu set, then opened (shown and loaded),
    // the photo of its first row come.
    fmMontatureFirmate& apri(int indiceMenu) {
        schermo = std::make_unique<fmMontatureFirmate>();
        schermo->IndiceScheda = 1;
        schermo->IndiceMenu = int16_t(indiceMenu);
        schermo->apri();
        PortaInPrimoPiano(schermo.get());
        FotoFerme(schermo.get());
        return *schermo;
    }

    template <class T = QWidget> T* c(const QString& nome) const { return Controllo<T>(schermo.get(), nome); }
    QString testo(const QString& etichetta) const { return c<QLabel>(etichetta)->text(); }
    bool mostrato(const QString& nome) const { return c(nome)->isVisibleTo(schermo.get()); }
    GrigliaDati& occhiali() const { return *c<GrigliaDati>(QStringLiteral("griDatiOcchiali")); }
    GrigliaDati& stock() const { return *c<GrigliaDati>(QStringLiteral("griDati")); }

    // A frames search as the optician makes it: the line, the model, the ticks, then the search image;
    // then the photo of the first frame found is waited for.
    void cercaOcchiali(const QString& linea, const QString& modello = {}, bool disponibili = false,
                       bool conFoto = false) {
        c<CasellaCombinata>(QStringLiteral("cbDati_2"))->impostaTesto(linea);
        c<QLineEdit>(QStringLiteral("txDati_2"))->setText(modello);
        c<QCheckBox>(QStringLiteral("chkOccDispo"))->setChecked(disponibili);
        c<QCheckBox>(QStringLiteral("chkFotoDisp"))->setChecked(conFoto);
        QTest::mouseClick(c(QStringLiteral("imgCerca")), Qt::LeftButton);
        FotoFerme(schermo.get());
    }

    // The values of column `campo` of the grid's rows, in order.
    static QStringList colonna(GrigliaDati& g, const QString& campo) { return ValoriColonna(g, campo); }
    QStringList codiciOcchiali() const { return colonna(occhiali(), QStringLiteral("Codice a Barre")); }
    QStringList codiciStock() const { return colonna(stock(), QStringLiteral("CODICE")); }

    // Makes the row whose column `campo` holds `codice` the grid's current row, as a click on it does,
    // and waits for its photo.
    static bool vaiA(GrigliaDati& g, const QString& campo, const QString& codice) {
        const int riga = colonna(g, campo).indexOf(codice);
        if (riga < 0) return false;
        g.impostaRecordCorrente(riga);
        return FotoFerme(&g);
    }

    // The columns on show, in order: "heading:width" (width in twips).
    static QStringList colonneVisibili(GrigliaDati& g) { return ColonneVisibiliGriglia(g, false); }

    QString ultimaRiga() const { return UltimaRigaCarrello(); }
    qint64 righeCarrello() const { return RigheCarrello(); }

    AmbienteProva ambiente;
    PaginaInizialeFinta home;
    QString locale;
    std::unique_ptr<fmMontatureFirmate> schermo;
};
