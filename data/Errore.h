#pragma once

#include <QString>
#include <cstdint>
#include <exception>

// The one error value of the client: what the original runtime's error object carried.
// `numero` keeps the runtime's numbers (6 overflow, 9 subscript, 11 division by zero, 13 type mismatch,
// 53 file not found, 94 invalid use of Null, 429, 481, 3021 no current record, ...); errors of the
// database driver carry a negative number and the driver's own text.
struct Errore : std::exception {
    int32_t numero = 0;
    QString descrizione;

    Errore() = default;
    Errore(int32_t n, QString d) : numero(n), descrizione(std::move(d)) {}

    const char* what() const noexcept override;

    // Errors of the runtime, with the texts it showed under Italian settings.
    static Errore overflow();              // 6
    static Errore indiceFuoriIntervallo(); // 9
    static Errore divisionePerZero();      // 11
    static Errore tipoNonCorrispondente(); // 13
    static Errore fileNonTrovato();        // 53
    static Errore oggettoNonImpostato();   // 91: an object variable (a handle, a table definition) not set
    static Errore usoNonValidoDiNull();    // 94
    static Errore componenteNonCreabile(); // 429
    static Errore immagineNonValida();     // 481
    static Errore nessunRecordCorrente();  // 3021
    static Errore elementoNonTrovato(const QString& nome); // 3265

private:
    mutable std::string testoUtf8;
};

// Number the driver's errors carry: the one the data-access layer reported for a provider failure.
inline constexpr int32_t ErroreDriver = -2147467259;
