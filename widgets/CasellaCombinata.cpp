#include "CasellaCombinata.h"

#include "AccessibileCasellaCombinata.h"
#include "Errore.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

CasellaCombinata::CasellaCombinata(QWidget* parent) : QComboBox(parent) {
    AccessibileCasellaCombinata::installa();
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
        // The first item of an empty list would become the current one and take over the text. An item
        // that is the text shown becomes the selected one when none is, so that the arrow keys and the
        // list start from it.
        const int nuovo = indice < 0 && voce == testo ? count() - 1 : indice;
        if (currentIndex() != nuovo) setCurrentIndex(nuovo);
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

void CasellaCombinata::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    pittore.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opzione;
    initStyleOption(&opzione);
    // The style draws the field and its button; the arrow is drawn below, the same under every style.
    opzione.subControls &= ~QStyle::SC_ComboBoxArrow;
    pittore.drawComplexControl(QStyle::CC_ComboBox, opzione);
    pittore.drawControl(QStyle::CE_ComboBoxLabel, opzione);

    opzione.subControls |= QStyle::SC_ComboBoxArrow;
    const QRect pulsante =
        style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxArrow, this);
    if (pulsante.width() < 6 || pulsante.height() < 4) return;
    const QPointF centro = QRectF(pulsante).center();
    const qreal mezzo = qMin<qreal>(4.5, pulsante.width() / 2.0 - 1);
    QPainterPath freccia;
    freccia.moveTo(centro.x() - mezzo, centro.y() - mezzo / 2);
    freccia.lineTo(centro.x() + mezzo, centro.y() - mezzo / 2);
    freccia.lineTo(centro.x(), centro.y() + mezzo / 2 + 0.5);
    freccia.closeSubpath();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.fillPath(freccia, isEnabled() ? QColor(0x46, 0x52, 0x5f) : QColor(0xa8, 0xb0, 0xb8));
}

void CasellaCombinata::showPopup() {
    // The list as wide as its longest item (with the item's margins, the list's frame and, when the
    // list scrolls, its scroll bar), never narrower than the field.
    QAbstractItemView* elenco = view();
    int largo = elenco->sizeHintForColumn(0) + 2 * elenco->frameWidth() + 8;
    if (count() > maxVisibleItems()) largo += elenco->verticalScrollBar()->sizeHint().width();
    elenco->setMinimumWidth(qMax(width(), largo));
    QComboBox::showPopup();
}
