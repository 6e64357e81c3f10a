#include "DialoghiQt.h"

#include "PuntiDiACapo.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

Dialoghi::Risposta DialoghiQt::messaggio(const QString& testo, Pulsanti pulsanti, Icona icona,
                                         const QString& titolo) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titolo);
    // A word-wrapping box breaks lines only where the text lets it: a long run without blanks (a
    // gateway's text, an address) would run past the box, and the box past the screen.
    box.setText(PuntiDiACapo(testo));
    switch (icona) {
    case Icona::Nessuna:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icona::Critica:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icona::Domanda:
        box.setIcon(QMessageBox::Question);
        break;
    case Icona::Esclamazione:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icona::Informazione:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (pulsanti) {
    case Pulsanti::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Pulsanti::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Pulsanti::OkAnnulla:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Pulsanti::SiNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (auto* si = box.button(QMessageBox::Yes)) si->setText("Sì");
    if (auto* annulla = box.button(QMessageBox::Cancel)) annulla->setText("Annulla");
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    case QMessageBox::Cancel:
        return Risposta::Annulla;
    default:
        return pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Ok;
    }
}

std::optional<QString> DialoghiQt::inputBox(const QString& richiesta, const QString& titolo,
                                            const QString& predefinito) {
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(titolo);
    d.setLabelText(richiesta);
    d.setTextValue(predefinito);
    d.setOkButtonText("OK");
    d.setCancelButtonText("Annulla");
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}
