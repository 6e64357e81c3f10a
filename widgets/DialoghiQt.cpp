#include "DialoghiQt.h"

#include "TestoACapo.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// A message box whose text is shown by a TestoACapo in the place of the box's own label: a word-wrapping
// label breaks lines only where the text lets it, and a long run without blanks (a gateway's text, an
// address) would run past the box, and the box past the screen. The label keeps the text (the box's
// text()) and its look; it is hidden. The box, its window frame included, stays within the screen's
// available area: it is as wide as the text on one line, up to half the screen (500 pixels at most), and
// wider, up to what Qt's box allows itself, only where the text would not fit the screen's height; a
// text that would not fit even then scrolls inside a box as tall as the screen, its buttons below it.
class BoxMessaggio : public QMessageBox {
public:
    // `cornice`: the window's frame, where it is known ahead.
    BoxMessaggio(QWidget* genitore, std::optional<QMargins> cornice)
        : QMessageBox(genitore), cornice_(cornice) {}

    // Once the box's layout is whole: the icon and the buttons lay it out again.
    void mostraACapo() {
        auto* etichetta = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!etichetta || !layout()) return;
        testo_ = new TestoACapo(this);
        testo_->setObjectName(QStringLiteral("testoMessaggio"));
        testo_->setFont(etichetta->font());
        testo_->setContentsMargins(etichetta->contentsMargins());
        testo_->setText(etichetta->text());
        delete layout()->replaceWidget(etichetta, testo_);
        etichetta->hide();
    }

protected:
    void showEvent(QShowEvent* evento) override {
        QMessageBox::showEvent(evento);
        dimensiona();
    }
    // The box sizes itself again at each request of its layout (the text view's height follows its width
    // once it is laid out): its size is then set again as below.
    bool event(QEvent* evento) override {
        const bool esito = QMessageBox::event(evento);
        if (evento->type() == QEvent::LayoutRequest && isVisible()) dimensiona();
        return esito;
    }

private:
    void dimensiona() {
        if (!testo_ || !layout()) return;
        const QRect schermo = screen()->availableGeometry();
        // What the box itself may take of the screen: the screen less the window's frame, as far as the
        // platform knows it (a window manager may frame the window only once it is shown).
        const QMargins cornice =
            cornice_.value_or(windowHandle() ? windowHandle()->frameMargins() : QMargins());
        const QRect spazio = schermo.marginsRemoved(cornice);
        const int massimo =
            std::min(spazio.width(),
                     schermo.width() <= 1024 ? schermo.width() : std::min(schermo.width() - 480, 1000));
        const int morbido = std::min({schermo.width() / 2, 500, massimo});
        const int attorno = layout()->totalMinimumSize().width() - testo_->minimumSizeHint().width();
        const int naturale = attorno + testo_->sizeHint().width();
        const auto altezza = [this](int l) { return layout()->totalHeightForWidth(l); };
        int larghezza = std::min({naturale, std::max(morbido, width()), massimo});
        if (altezza(larghezza) > spazio.height()) larghezza = std::min(naturale, massimo);
        // Too tall even so: the layout gives the text what the buttons leave of the screen's height.
        const bool scorre = altezza(larghezza) > spazio.height();
        testo_->setVerticalScrollBarPolicy(scorre ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        const QSize misura(larghezza, std::min(altezza(larghezza), spazio.height()));
        if (misura == size()) return;
        setFixedSize(misura);
        // Centred over the window it belongs to (the screen without one), as a message box is placed, and
        // within the screen on every side, its frame included (a window's position is its frame's).
        const QWidget* sopra = parentWidget() ? parentWidget()->window() : nullptr;
        const QPoint centro = sopra ? sopra->geometry().center() : schermo.center();
        QRect posto(QPoint(), misura.grownBy(cornice));
        posto.moveCenter(centro);
        posto.moveLeft(
            std::clamp(posto.left(), schermo.left(),
                       std::max(schermo.left(), schermo.left() + schermo.width() - posto.width())));
        posto.moveTop(std::clamp(posto.top(), schermo.top(),
                                 std::max(schermo.top(), schermo.top() + schermo.height() - posto.height())));
        move(posto.topLeft());
    }

    std::optional<QMargins> cornice_;
    TestoACapo* testo_ = nullptr;
};

} // namespace

Dialoghi::Risposta DialoghiQt::messaggio(const QString& testo, Pulsanti pulsanti, Icona icona,
                                         const QString& titolo) {
    BoxMessaggio box(QApplication::activeWindow(), cornice_);
    box.setWindowTitle(titolo);
    box.setText(testo);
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
    box.mostraACapo();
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
