#pragma once

// The world of the lens catalogue tests: the tests' server with a small catalogue of articles, a fresh
// session logged in as an optician (exclusivity group and warehouse chosen by the test), the session's
// connection Cn open, the catalogue data controls pointed at the tests' server, the dialog and shell
// fakes, and a recorded home page.
#include "AmbienteProva.h"
#include "CatalogoProva.h"
#include "Controlli.h"
#include "FotoProva.h"
#include "GrigliaDati.h"
#include "PaginaInizialeFinta.h"
#include "ServerProva.h"
#include "Sessione.h"
#include "fmContattologia.h"

#include <QApplication>
#include <QtTest>
#include <memory>

// The catalogue of the tests. Positive powers carry no sign; L02's 1,00 is the first item of its list.
inline const char* ArticoliProva = R"SQL(
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, INDICE, TRATTAMENTO,
  FORNITORE, SFERO, CILINDRO, CONF, CONF_12PZ, CONF_36PZ, PEZZI_CARTONE, CONF_CARTONE, ASSE, addizione,
  DIAMETRO, RBASE, tipo_lac, IVA, ESCLUSIVO, ORDINAMENTO, libero5, DISPONIBILITA, PUBB, Esaurito,
  Maga1, Maga2, Maga3, Maga4, Maga5, Maga6, Maga7, Maga8, Maga9, Maga10) VALUES
('LAC_FIRMATO', 'L01', 'AIR OPTIX AQUA', 'ALCON', NULL, NULL, NULL, NULL, NULL,
  'ALCON', '-1,00|-0,75|0,50|1,00', NULL, 10.5, 9.75, 8.9, NULL, NULL, NULL, NULL,
  '14,20', '8,60', 'S', 22, 1, 2, 'l01.jpg', 'S', 21, 'N', 'S','N','N','N','N','N','N','N','N','N'),
('LAC_FIRMATO', 'L02', 'ACUVUE OASYS', 'JJ', NULL, NULL, NULL, NULL, NULL,
  'JOHNSON', '1,00|-2,00|-2,25', NULL, 12, 11, 10, NULL, NULL, NULL, NULL,
  '14,00', '8,40', 'S', 22, 3, 1, NULL, 'N', 25, 'N', 'N','N','S','N','N','N','N','N','N','N'),
('LAC_FIRMATO', 'L03', 'BIOFINITY TORIC', 'COOPER', NULL, NULL, NULL, NULL, NULL,
  'COOPER', '-3,00|-2,75|-2,50', '-0,75|-1,25', 15, 14, 13, NULL, NULL, '10|20|100|180', NULL,
  NULL, '8,70', 'T', 22, 1, 3, 'l03.jpg', 'S', 30, 'N', 'N','S','N','N','S','N','N','N','N','N'),
('LAC_FIRMATO', 'L04', 'O''NEIL\\DAILY', NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, 4, 3.5, 3, NULL, NULL, '110', NULL,
  NULL, NULL, 'S', NULL, 3, 4, '', 'N', 9, 'N', 'N','N','N','N','N','N','S','N','N','N'),
('LAC_FIRMATO', 'L05', 'AIR OPTIX MULTIFOCAL', 'ALCON', NULL, NULL, NULL, NULL, NULL,
  'ALCON', '-2,00|-1,75', NULL, 18, 17, 16, NULL, NULL, '90|180', 'LOW|MED|HIGH',
  '14,20|14,40', '8,60', 'M', 22, 1, 2, 'l05.jpg', 'N', 35, 'N', 'N','N','N','N','N','N','N','N','N','N'),
('LIQUIDI_FIRMATO', 'Q01', 'OPTI-FREE PUREMOIST 300ML', NULL, NULL, NULL, NULL, NULL, NULL,
  'ALCON', NULL, NULL, 6.5, NULL, NULL, 12, 5.9, NULL, NULL,
  NULL, NULL, NULL, 22, 1, 1, 'q01.jpg', 'S', 11.9, 'N', 'S','N','N','N','N','N','N','N','N','N'),
('LIQUIDI_FIRMATO', 'Q02', 'BIOTRUE 360ML', NULL, NULL, NULL, NULL, NULL, NULL,
  'BAUSCH', NULL, NULL, 0, NULL, NULL, 6, 7.2, NULL, NULL,
  NULL, NULL, NULL, 22, 3, 2, NULL, 'N', 13.5, 'N', 'N','N','S','N','N','N','N','N','N','N'),
('LIQUIDI_FIRMATO', 'Q03', 'RENU MULTIPLUS', NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, 5, NULL, NULL, NULL, 4.5, NULL, NULL,
  NULL, NULL, NULL, NULL, 1, 3, NULL, 'N', 9.9, 'N', 'N','N','N','N','N','N','N','N','N','N'),
('LENTI', 'N01', 'ORMA 1.5 SFERICA', NULL, NULL, NULL, 'ORGANICO', '1,5', 'ANTIRIFLESSO',
  'ESSILOR', '-2,00|0,00|2,00', '0,00|-1,00', 18, 16, 15, NULL, NULL, NULL, NULL,
  '65|70', NULL, NULL, 4, 1, 1, NULL, 'S', NULL, 'N', 'N','N','N','N','N','N','N','N','N','N'),
('LENTI', 'N02', 'STYLIS 1.67', NULL, NULL, NULL, 'ORGANICO', '1,67', 'HMC',
  'ESSILOR', '-4,00|-3,00', '0,00', 42, 40, 38, NULL, NULL, NULL, NULL,
  '70', NULL, NULL, 4, 3, 2, NULL, 'S', NULL, 'N', 'N','N','N','N','N','N','N','N','N','N'),
('LENTI', 'N03', 'CRISTALLO BIANCO', NULL, NULL, NULL, 'MINERALE', '1,6', NULL,
  'ZEISS', '0,00', '0,00', 9, 8, 7, NULL, NULL, NULL, NULL,
  '60', NULL, NULL, 4, 1, 3, NULL, 'N', NULL, 'N', 'N','N','N','N','N','N','N','N','N','N'),
('MONTATURE', 'M01', 'TONDO', 'CLASSIC', '50', 'NERO', 'ACETATO', NULL, NULL,
  'RAY', NULL, NULL, 40, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, 22, 1, 1, NULL, 'S', 90, 'N', 'N','N','N','N','N','N','N','N','N','N'),
('PREMONTATI', 'P01', 'LETTORE', 'READ', '48', 'BLU', NULL, NULL, NULL,
  'RAY', NULL, NULL, 8, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, 22, 2, 1, NULL, 'S', 19, 'N', 'N','N','N','N','N','N','N','N','N','N');
)SQL";

class ContattologiaProva {
public:
    explicit ContattologiaProva(int16_t esclusivo = 1, const QString& magazzino = QStringLiteral("1")) {
        AccediComeOtticoProva(ambiente, esclusivo, magazzino);
    }
    ~ContattologiaProva() { schermo.reset(); }

    // The screen as the home page opens it: IndiceMenu set, then opened (shown and loaded), the photo
    // of its first row come.
    fmContattologia& apri(int indiceMenu) {
        schermo = std::make_unique<fmContattologia>();
        schermo->IndiceMenu = int16_t(indiceMenu);
        schermo->apri();
        PortaInPrimoPiano(schermo.get());
        FotoFerme(schermo.get());
        return *schermo;
    }

    template <class T = QWidget> T* c(const QString& nome) const { return Controllo<T>(schermo.get(), nome); }
    GrigliaDati& griglia() const { return *c<GrigliaDati>(QStringLiteral("griDati")); }

    // The codes of the grid's rows, in order.
    QStringList codici() const { return CodiciGriglia(griglia()); }

    // The columns on show, in order: "heading:width" (width in twips).
    QStringList colonneVisibili() const { return ColonneVisibiliGriglia(griglia(), false); }

    AmbienteProva ambiente;
    PaginaInizialeFinta home;
    std::unique_ptr<fmContattologia> schermo;
};
