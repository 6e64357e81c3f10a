#pragma once

#include "PagamentoCarta.h"
#include "ServerProva.h"
#include "Sessione.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtTest>

// The payment settings the payment tests log in with, and what a component is given for an order under
// them, in the order it is given.
namespace PagamentoProva {

inline ParametriEPayment parametri() {
    return {"pay.banca.example",
            "443",
            "/IPGWeb/servlet",
            "T0001",
            "segreto-terminale",
            "ITA",
            "https://www.lucenta.example/esito",
            "https://www.lucenta.example/errore",
            "978",
            "u3",
            "u4",
            "u5"};
}

// The session the payment tests run in: connected to the tests' server (Cn), the payment settings loaded.
inline void SessioneDiPagamento() {
    Sessione& s = sessione();
    s.Cn = ServerProva::connessione();
    s.Connesso = true;
    s.ParametriEPaymentCaricati = true;
    s.parametriEPayment = parametri();
}

// The seventeen values for order `id` with the amount text `importo`, the two-decimal total `udf2` and
// the track id `traccia`.
inline QList<QPair<PagamentoCarta::Valore, QString>>
valoriAttesi(qint64 id, const QString& importo, const QString& udf2, const QString& traccia) {
    using V = PagamentoCarta::Valore;
    return {{V::IndirizzoWeb, "pay.banca.example"},
            {V::Porta, "443"},
            {V::Contesto, "/IPGWeb/servlet"},
            {V::IdTerminale, "T0001"},
            {V::PasswordTerminale, "segreto-terminale"},
            {V::Azione, "1"},
            {V::Lingua, "ITA"},
            {V::UrlRisposta, "https://www.lucenta.example/esito"},
            {V::UrlErrore, "https://www.lucenta.example/errore"},
            {V::Importo, importo},
            {V::Divisa, "978"},
            {V::IdTraccia, traccia},
            {V::Udf1, QString::number(id)},
            {V::Udf2, udf2},
            {V::Udf3, "u3"},
            {V::Udf4, "u4"},
            {V::Udf5, "u5"}};
}

// The examples of the amount texts and track ids: 1234,5 of customer C01 and 10 of customer C01.
inline void esempiOrdini() {
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("udf2");
    QTest::addColumn<QString>("traccia");
    QTest::newRow("1234,5") << qint64(1234) << "1234.5"
                            << "1.234,50"
                            << "1234-C01";
    QTest::newRow("10") << qint64(10) << "10"
                        << "10,00"
                        << "10-C01";
}

} // namespace PagamentoProva
