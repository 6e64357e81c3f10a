#pragma once

#include <QLabel>
#include <QPointF>
#include <QSize>

class QSvgRenderer;

// The one clickable picture and caption of the screens: a label with the events the screens handle: click (on
// release of the left button inside the label, unless the pointer moved farther than the drag distance while
// the button was held: that press was a drag, as on a panel's title that drags the panel and closes it on a
// click), double click, pointer moves (with the buttons held and the pointer's global position, also without
// any button: the label tracks the mouse), the pointer entering it, and a change of its caption. A pointer
// move over the label stays with the label: it never reaches the window behind it. Captions are plain text
// (never markup). `tag` holds a text of the caller's, as the original controls' Tag did.
class EtichettaAttiva : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaAttiva(const QString& testo = {}, QWidget* genitore = nullptr);

    // Writes the caption and raises `testoCambiato`, also when the text stays the same.
    void impostaTesto(const QString& testo);

    QString tag() const { return tag_; }
    void impostaTag(const QString& tag) { tag_ = tag; }

    // Text colour as 0x00BBGGRR.
    void impostaColore(uint32_t colore);
    uint32_t colore() const;

    // Shows the SVG drawing `disegno` (a file or resource path) centred at `dimensione` pixels, drawn for
    // the screen's pixel density. A drawing that cannot be read leaves the label empty.
    void impostaDisegno(const QString& disegno, QSize dimensione);
    // Shows the SVG drawing `disegno` scaled to the label as it is sized now and later, kept in its
    // proportions and centred. A drawing that cannot be read (or the empty path) shows nothing.
    void impostaDisegno(const QString& disegno);
    QString disegno() const { return disegno_; }
    bool disegnoValido() const;

    void impostaGrassetto(bool grassetto);
    bool grassetto() const { return font().bold(); }
    void impostaSottolineato(bool sottolineato);
    bool sottolineato() const { return font().underline(); }

signals:
    void clic();
    void doppioClic();
    void movimento(Qt::MouseButtons pulsanti, QPointF posizioneGlobale);
    void entrata();
    void testoCambiato(const QString& testo);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString tag_;
    QString disegno_;
    QSvgRenderer* svg_ = nullptr; // the drawing scaled to the label
    bool premuto_ = false;        // a left press that may still end in a click
    QPointF inizio_;              // where that press began, global
};
