#include "CasellaCombinata.h"

#include "Errore.h"

#include <QLineEdit>

CasellaCombinata::CasellaCombinata(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Enter in the text neither adds an item nor picks the item that matches the typed text.
    setDuplicatesEnabled(true);
    // No completion: a typed text stays what was typed.
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    setMinimumContentsLength(8);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!silenzio_) notificaSeCambiato();
    });
    connect(this, &QComboBox::activated, this, [this](int indice) {
        if (!silenzio_) emit voceScelta(indice);
    });
}

template <class Modifica> void CasellaCombinata::silenzioso(Modifica&& modifica) {
    const bool prima = silenzio_;
    silenzio_ = true;
    try {
        modifica();
    } catch (...) {
        silenzio_ = prima;
        throw;
    }
    silenzio_ = prima;
}

void CasellaCombinata::notificaSeCambiato() {
    const QString ora = currentText();
    if (ora == ultimoTesto_) return;
    ultimoTesto_ = ora;
    emit testoCambiato();
}

void CasellaCombinata::svuotaElenco() {
    const QString testo = currentText();
    silenzioso([&] {
        clear();
        lineEdit()->setText(testo);
    });
}

void CasellaCombinata::aggiungiVoce(const QString& voce) {
    const QString testo = currentText();
    const int indice = currentIndex();
    silenzioso([&] {
        addItem(voce);
        // The first item of an empty list would become the current one and take over the text.
        if (currentIndex() != indice) setCurrentIndex(indice);
        if (lineEdit()->text() != testo) lineEdit()->setText(testo);
    });
}

int CasellaCombinata::indiceSelezionato() const {
    const int i = currentIndex();
    return i >= 0 && itemText(i) == currentText() ? i : -1;
}

void CasellaCombinata::selezionaIndice(int indice) {
    if (indice < -1 || indice >= count()) throw Errore(380, "Valore della proprietà non valido");
    if (indice == -1) {
        const QString testo = currentText();
        silenzioso([&] {
            setCurrentIndex(-1);
            lineEdit()->setText(testo);
        });
        return;
    }
    silenzioso([&] {
        setCurrentIndex(indice);
        lineEdit()->setText(itemText(indice));
    });
    notificaSeCambiato();
    emit voceScelta(indice);
}

void CasellaCombinata::impostaTesto(const QString& testo) {
    silenzioso([&] {
        setCurrentIndex(findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive));
        lineEdit()->setText(testo);
    });
    notificaSeCambiato();
}

void CasellaCombinata::impostaSoloElenco(bool soloElenco) {
    lineEdit()->setReadOnly(soloElenco);
}
