#pragma once

// The world of the purchase panel tests: the tests' server with a small catalogue of every kind of
// article the panel sells, a fresh session of an optician with the session's connection Cn open, a real
// local cart, the dialog fakes, a recorded home page, and the panel on a stand-in screen of the
// catalogue's size. Articles are read from the server as the grid's data control reads them.
#include "AmbienteProva.h"
#include "AperturaDatabase.h"
#include "CasellaCombinata.h"
#include "Controlli.h"
#include "DatabaseLocaleProva.h"
#include "PaginaInizialeFinta.h"
#include "PannelloAcquisto.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

// T1 toric, S1 spherical with variants and two diameters, M1 multifocal with cylinders, M2 multifocal
// without; D2 a two-item power list, DN no power list, DV an empty item in its list; Q1..Q3 solutions
// (Q2 sold by the carton only, Q3 without pieces per carton or VAT, Q4 without a carton price); O1 an
// ophthalmic lens; P1 and AD1 pre-mounted glasses; X1 sold out; NP a lens priced only from 12 pieces
// to 35.
inline const char* CatalogoAcquisto = R"SQL(
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, FORNITORE, SFERO, CILINDRO,
  CONF, CONF_12PZ, CONF_36PZ, PEZZI_CARTONE, CONF_CARTONE, ASSE, addizione, DIAMETRO, RBASE, tipo_lac,
  IVA, PUBB, Esaurito, DISPONIBILITA) VALUES
('LAC_FIRMATO', 'T1', 'VISIOFLEX TORICA', 'TORICA', NULL, NULL, 'VISIOFLEX', '-3,00|-2,75|-2,50',
  '-0,75|-1,25', 28.9, 27.5, 25.9, NULL, NULL, '10|20|180', NULL, '14,50', '8,70', 'T', 22, 45, 'N', 'S'),
('LAC_FIRMATO', 'S1', 'AQUAVISTA DAILY', 'GIORNALIERE', '30', 'AZZURRO', 'AQUAVISTA', '-1,00|-0,75|0,50|1,00',
  NULL, 18.9, 17.5, 16.2, NULL, NULL, NULL, NULL, '14,20|14,40', '8,50|8,90', 'S', 22, 32, 'N', 'S'),
('LAC_FIRMATO', 'M1', 'OPTIMA MULTIFOCALE TORICA', 'MULTIFOCALE', NULL, NULL, 'OPTIMA', '-2,00|-1,75|-1,50',
  '-0,75|-1,25', 39.5, 37.9, 35.5, NULL, NULL, '90|180', 'LOW|MED|HIGH', NULL, NULL, 'M', 22, 64, 'N', 'S'),
('LAC_FIRMATO', 'M2', 'OPTIMA MULTIFOCALE', 'MULTIFOCALE', NULL, NULL, 'OPTIMA', '-2,00|-1,75|-1,50',
  NULL, 32, 30.5, 28.9, NULL, NULL, '90|180', 'LOW|MED|HIGH', '14,20', '8,60', 'M', 22, 52, 'N', 'S'),
('LAC_FIRMATO', 'D2', 'DUE POTERI', NULL, NULL, NULL, NULL, '-1,00|-1,25', NULL, 10, 9, 8, NULL, NULL,
  NULL, NULL, NULL, NULL, 'S', 22, 20, 'N', 'S'),
('LAC_FIRMATO', 'DN', 'SENZA POTERI', NULL, NULL, NULL, NULL, NULL, NULL, 10, 9, 8, NULL, NULL,
  NULL, NULL, NULL, NULL, 'S', 22, 20, 'S', 'S'),
('LAC_FIRMATO', 'DV', 'POTERE VUOTO', NULL, NULL, NULL, NULL, '-1,00||-1,50', NULL, 10, 9, 8, NULL, NULL,
  NULL, NULL, NULL, NULL, 'S', 22, 20, NULL, NULL),
('LIQUIDI_FIRMATO', 'Q1', 'SOLUZIONE UNICA 360 ML', 'AQUAVISTA', NULL, NULL, 'AQUAVISTA', NULL, NULL,
  6.5, NULL, NULL, 12, 5.9, NULL, NULL, NULL, NULL, NULL, 22, 13.9, 'N', 'S'),
('LIQUIDI_FIRMATO', 'Q2', 'PEROSSIDO 360 ML', 'OPTIMA', NULL, NULL, 'OPTIMA', NULL, NULL,
  0, NULL, NULL, 6, 7.2, NULL, NULL, NULL, NULL, NULL, 22, 16.5, 'N', 'S'),
('LIQUIDI_FIRMATO', 'Q3', 'GOCCE 10 ML', NULL, NULL, NULL, NULL, NULL, NULL,
  5, NULL, NULL, NULL, 4.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N', 'S'),
('LENTI', 'O1', 'MONOFOCALE 1.50 AR', NULL, NULL, NULL, 'LUCENTA LAB', '-2,00|0,00|2,00', '0,00|-1,00',
  18, 16, 15, NULL, NULL, NULL, NULL, '65|70', NULL, NULL, 4, NULL, 'N', 'S'),
('PREMONTATI', 'P1', 'LETTORE', 'READ', '48', 'BLU', 'RAY', NULL, NULL, 8, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, 22, 19, 'N', 'S'),
('PREMONTATI', 'AD1', 'LETTORE FINE', 'READ', '48', 'NERO', 'RAY', NULL, NULL, 9, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, 22, 21, 'N', 'S'),
('LAC_FIRMATO', 'X1', 'ESAURITA', NULL, NULL, NULL, NULL, NULL, NULL, 10, 9, 8, NULL, NULL,
  NULL, NULL, NULL, NULL, 'S', 22, 20, 'S', 'N'),
('LIQUIDI_FIRMATO', 'Q4', 'SALINA 100 ML', NULL, NULL, NULL, NULL, NULL, NULL,
  4, NULL, NULL, 6, NULL, NULL, NULL, NULL, NULL, NULL, 22, 8, 'N', 'S'),
('LAC_FIRMATO', 'NP', 'PREZZO A FASCE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 13.5, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, 'S', 22, 20, 'N', 'S');
INSERT INTO lc_articoli_varianti (codice, variante) VALUES ('S1', 'AZZURRO'), ('S1', NULL), ('S1', 'VERDE');
)SQL";

inline const QString Lac = QStringLiteral("LENTI A CONTATTO FIRMATO");
inline const QString Liquidi = QStringLiteral("LIQUIDI FIRMATO");
inline const QString Lenti = QStringLiteral("LENTI");

class AcquistoProva {
public:
    AcquistoProva() {
        Sessione& s = sessione();
        s.Cn = ServerProva::connessione();
        s.Connesso = true;
        s.CodiceCliente = QStringLiteral("RSS001");
        const QString file = ambiente.percorso(QStringLiteral("locale.db"));
        if (!DatabaseLocaleProva::crea(file).isEmpty()) qFatal("no local database");
        if (Apri_Databas(s.DbLocale, file, QStringLiteral("SI"), QStringLiteral("SI")) != 1)
            qFatal("the local database did not open");
        s.connIni.dbmaster = file;
        schermo.resize(1024, 690);
        pannello = new PannelloAcquisto(&schermo);
        schermo.show();
    }

    // The article of code `codice` as the grid's current record, opened in the panel of `famiglia`.
    void apri(const QString& codice, const QString& famiglia) {
        Recordset rs =
            sessione().Cn->interroga(QStringLiteral("Select * from lc_articoli where CODICE = ?"), {codice});
        pannello->griDati_DblClick(rs, famiglia, IntervalloLentiAContatto());
    }

    template <class T = QWidget> T* c(const QString& nome) const { return Controllo<T>(pannello, nome); }
    QString testo(const QString& etichetta) const { return c<QLabel>(etichetta)->text(); }
    CasellaCombinata* combo(const QString& nome) const { return c<CasellaCombinata>(nome); }
    void scrivi(const QString& campo, const QString& t) const { c<QLineEdit>(campo)->setText(t); }
    void clic(const QString& pulsante) const { c<QPushButton>(pulsante)->click(); }
    bool mostrato(const QString& nome) const { return c(nome)->isVisibleTo(pannello); }
    // The colour of a price line (0x00BBGGRR).
    uint colore(int riga) const {
        return c<QLabel>(QStringLiteral("lbConfid_%1").arg(riga))->property("colore").toUInt();
    }

    qint64 righe() const {
        return sessione()
            .DbLocale->interroga(QStringLiteral("SELECT count(*) FROM Carrello"))
            .value(0)
            .toLongLong();
    }
    // The last cart row, every column but ID as "name=value" ("NULL" for Null), joined by " | ".
    QString ultimaRiga() const {
        Recordset rs =
            sessione().DbLocale->interroga(QStringLiteral("SELECT * FROM Carrello ORDER BY ID DESC"));
        if (rs.eof()) return QStringLiteral("(empty cart)");
        QStringList r;
        for (int k = 0; k < rs.fieldCount(); ++k) {
            if (rs.fieldName(k) == QLatin1String("ID")) continue;
            const QVariant v = rs.value(k);
            // REAL columns to 12 significant digits: the VAT the totals compute is a double.
            const QString t = v.isNull()                        ? QStringLiteral("NULL")
                              : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 12)
                                                                : v.toString();
            r << rs.fieldName(k) + QLatin1Char('=') + t;
        }
        return r.join(QStringLiteral(" | "));
    }

    AmbienteProva ambiente;
    PaginaInizialeFinta home;
    QWidget schermo;
    PannelloAcquisto* pannello = nullptr;
};
