#pragma once
// The opticians, warehouses and laboratories of the login tests, and small helpers to find the login
// screen and read what the client wrote on the server.

#include "ServerProva.h"
#include "fmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace OtticiProva {

// Warehouse 1 shows tiles 1, 6..10 ("s", "N", empty text and Null hide 2..5); warehouse 2 only tile 1.
// Laboratory 1 exists, laboratory 9 does not.
inline const char* const Righe = R"SQL(
INSERT INTO lc_magazzini (id, MENU1_VISIBILE, MENU2_VISIBILE, MENU3_VISIBILE, MENU4_VISIBILE, MENU5_VISIBILE,
                          MENU6_VISIBILE, MENU7_VISIBILE, MENU8_VISIBILE, MENU9_VISIBILE, MENU10_VISIBILE) VALUES
  (1, 'S', 's', 'N', '', NULL, 'S', 'S', 'S', 'S', 'S'),
  (2, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N');
INSERT INTO lc_laboratorio (id, link) VALUES
  (1, 'https://lab.example/accesso?u=<varno_user>&p=<varno_pass>'),
  (2, 'https://lab2.example/');
INSERT INTO lc_ottici (id, codice_ottico, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva,
                       esclusivo, pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio,
                       VARNO_USER, VARNO_PASS) VALUES
  (1, 'RSS001', 'rossi', 'Ottica Rossi', 'Via Roma 12', '20121', 'Milano', 'MI', '01234567890',
   1, 'S', 'n', 7.5, 5.99, 1, 1, 'rossi.lab', 'lab2024'),
  (2, 'BNC002', 'bianchi', 'Ottica Bianchi', 'Corso Italia 3', '10121', 'Torino', 'TO', NULL,
   NULL, NULL, 'S', 6, 4, 2, NULL, NULL, NULL),
  (3, 'O''NEIL', 'apice', 'L''Ottica di O''Neil', 'Via Dante 1', '00100', 'Roma', 'RM', '1',
   3, 'N', 'N', 0, 0, 1, 1, NULL, NULL),
  (4, 'NOPW', NULL, 'Ottica Senza Password', NULL, NULL, 'Bari', 'BA', NULL,
   1, 'N', 'N', 0, 0, 1, 1, NULL, NULL),
  (5, '   ', 'codicevuoto', 'Ottica Senza Codice', NULL, NULL, 'Lecce', 'LE', NULL,
   1, 'N', 'N', 0, 0, 2, 1, NULL, NULL),
  (6, 'LAB9', 'lab9', 'Ottica Laboratorio Lontano', NULL, NULL, 'Como', 'CO', NULL,
   1, 'N', 'N', 0, 0, 1, 9, NULL, NULL),
  (7, 'VRD003', 'verdi', 'Centro Ottico Verdi', NULL, NULL, 'Firenze', 'FI', NULL,
   1, 'N', 'N', 0, 0, 2, 2, NULL, NULL);
)SQL";

// The visible login screen, or null.
inline fmLogin* login() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "fmLogin" && w->isVisible()) return qobject_cast<fmLogin*>(w);
    return nullptr;
}

inline bool finestraAperta(const QString& nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible()) return true;
    return false;
}

// Closes and deletes every window a test left.
inline void chiudiFinestre() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) delete w;
}

template <class T = QLineEdit> T* controllo(QWidget* schermo, const QString& nome) {
    return schermo ? schermo->findChild<T*>(nome) : nullptr;
}

// Rows of a server query as "a|b|c" texts, Null as "NULL".
inline QStringList righe(const QString& sql) {
    QStringList r;
    const Recordset rs = ServerProva::connessione()->interroga(sql);
    for (int i = 0; i < rs.recordCount(); ++i) {
        QStringList campi;
        for (int c = 0; c < rs.fieldCount(); ++c)
            campi << (rs.dati().nullo(i, c) ? QString("NULL") : rs.dati().testo(i, c));
        r << campi.join('|');
    }
    return r;
}

} // namespace OtticiProva
