/*
 * Places two clickable pictures on a screen, each with a caption, and merges the signals of a
 * picture and its caption into one pair that carries a shared index. Pictures and captions are
 * made in the same order, so a position in lbTastiMenu_ matches the index its picture emits.
 * Pointer movement is only reported; highlighting is up to the caller.
 */
#include "AzioniArticolo.h"

#include "Disegni.h"
#include "EtichettaAttiva.h"

AzioniArticolo::AzioniArticolo(QWidget* schermo, QPoint dettaglio, QPoint aggiungi,
                               const QString& suggerimentoDettaglio, const QString& suggerimentoAggiungi)
    : QObject(schermo) {
    auto immagine = [&](const char* nome, const QPixmap& disegno, QPoint posto, const QString& suggerimento,
                        int indice) {
        // The label is a child of the screen, not of this object, so the screen owns it and its
        // coordinates are the screen's.
        auto* l = new EtichettaAttiva({}, schermo);
        l->setObjectName(QString::fromLatin1(nome));
        l->setPixmap(disegno);
        l->setGeometry(posto.x(), posto.y(), 44, 44);
        l->setCursor(Qt::PointingHandCursor);
        if (!suggerimento.isEmpty()) l->setToolTip(suggerimento);
        connect(l, &EtichettaAttiva::clic, this, [this, indice] { emit clic(indice); });
        connect(l, &EtichettaAttiva::movimento, this, [this, indice] { emit sopra(indice); });
        return l;
    };
    imgDettaglioArticolo_ =
        immagine("imgDettaglioArticolo", Disegni::Dettaglio(44), dettaglio, suggerimentoDettaglio, 0);
    imgAggiungiCarrello_ =
        immagine("imgAggiungiCarrello", Disegni::Carrello(44), aggiungi, suggerimentoAggiungi, 1);
    const QStringList testi{QStringLiteral("dettaglio"), QStringLiteral("aggiungi")};
    for (int i = 0; i < 2; ++i) {
        const QPoint sopraA = i == 0 ? dettaglio : aggiungi;
        auto* l = new EtichettaAttiva(testi[i], schermo);
        l->setObjectName(QStringLiteral("lbTastiMenu_%1").arg(i));
        l->setProperty("azione", true);
        l->setAlignment(Qt::AlignCenter);
        // Centres 120 pixels under 44: 22 - 60 = -38. A picture at (100, 50) has its caption at
        // (62, 96), 2 pixels below its bottom edge.
        l->setGeometry(sopraA.x() - 38, sopraA.y() + 46, 120, 24);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &EtichettaAttiva::clic, this, [this, i] { emit clic(i); });
        connect(l, &EtichettaAttiva::movimento, this, [this, i] { emit sopra(i); });
        lbTastiMenu_ << l;
    }
    spegni();
}

void AzioniArticolo::evidenzia(int indice) {
    // indice must be 0 or 1. The other caption keeps its style, so spegni has to come first for
    // only one to be bold.
    lbTastiMenu_[indice]->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
}

void AzioniArticolo::spegni() {
    for (EtichettaAttiva* l : lbTastiMenu_)
        l->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: normal;"));
}

void AzioniArticolo::mostra(bool visibili) {
    imgDettaglioArticolo_->setVisible(visibili);
    imgAggiungiCarrello_->setVisible(visibili);
    lbTastiMenu_[0]->setVisible(visibili);
    lbTastiMenu_[1]->setVisible(visibili);
}
