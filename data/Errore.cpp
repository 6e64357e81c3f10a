/*
 * Builds ready-made error values, each pairing a fixed runtime number with its Italian text. Only
 * the error for an element not found takes a parameter, the name it quotes. The text for
 * std::exception users is composed on demand from number and description.
 */
#include "Errore.h"

// The text is kept in the object, so the pointer holds until the next what() or the object's end.
// The description goes in last, so a "%1" inside it stays untouched. Error 11 gives "11 -
// Divisione per zero".
const char* Errore::what() const noexcept {
    testoUtf8 = QString("%1 - %2").arg(numero).arg(descrizione).toStdString();
    return testoUtf8.c_str();
}

Errore Errore::overflow() {
    return {6, "Overflow"};
}
Errore Errore::indiceFuoriIntervallo() {
    return {9, "Indice non compreso nell'intervallo"};
}
Errore Errore::divisionePerZero() {
    return {11, "Divisione per zero"};
}
Errore Errore::tipoNonCorrispondente() {
    return {13, "Tipo non corrispondente"};
}
Errore Errore::fileNonTrovato() {
    return {53, "Impossibile trovare il file"};
}
Errore Errore::oggettoNonImpostato() {
    return {91, "Variabile oggetto o variabile del blocco With non impostata"};
}
Errore Errore::usoNonValidoDiNull() {
    return {94, "Utilizzo non valido di Null"};
}
Errore Errore::componenteNonCreabile() {
    return {429, "Il componente ActiveX non può creare l'oggetto"};
}
Errore Errore::immagineNonValida() {
    return {481, "Immagine non valida"};
}
Errore Errore::nessunRecordCorrente() {
    return {3021, "BOF o EOF è True oppure il record corrente è stato eliminato. L'operazione richiesta "
                  "richiede un record corrente."};
}
Errore Errore::elementoNonTrovato(const QString& nome) {
    return {3265, QString("Impossibile trovare l'elemento nell'insieme corrispondente al nome o al numero "
                          "ordinale richiesto (%1).")
                      .arg(nome)};
}
