#pragma once

#include "AggiungiAlCarrello.h"

#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class EtichettaAttiva;
class QLabel;

// A panel that floats over its screen like a small window of its own (`picQuantita` of the catalogue
// and cart screens): a title band with its caption `lbQuantitaCarrello_0` and its "X"
// `lbQuantitaCarrello_1` (a click on either raises `titoloCliccato` with its index; the left button held
// on either drags the panel within the screen), the inner area `picQuantita1` below it, a drop shadow,
// and, when the panel makes one, the add button: the shape `shpAggiungi1` with its caption
// `lbAggiungi1` (a click raises `pulsanteCliccato`; the pointer over it lights the shape, the pointer
// over the inner area puts it back; the first not while an add runs). The names are the Aspetto's; a
// shadowed title is two captions, `<etichette>_0` (the shadow) and `_1`, with the "X" as `_2`.
//
// A catalogue's quantity panel adds its line through `aggiungi`, with its own checks, line and follow-up
// as the steps of the one add flow.
//
// Hidden when made; it counts as open exactly while it is not hidden. `apriCentrato` centres it in the
// screen's window, paints the inner area with the grey gradient and shows it above every other control.
// Sizes are pixels; colours 0x00BBGGRR. The shape's colour is kept in its property "colore", the
// caption's in its own "colore" once set.
class PannelloFlottante : public QFrame {
    Q_OBJECT

public:
    struct Aspetto {
        int larghezza = 480;
        int altezzaTitolo = 32;
        int altezzaInterno = 292;
        QString titolo;
        double puntiTitolo = 10;
        QString sfondo = QStringLiteral("#0b1a3a"); // the panel's frame behind the inner area
        QString bordo = QStringLiteral("#7aa2ff");
        QString suggerimentoChiudi;                               // the "X"'s tooltip (none when empty)
        QString nome = QStringLiteral("picQuantita");             // the panel's objectName
        QString interno = QStringLiteral("picQuantita1");         // the inner area's
        QString etichette = QStringLiteral("lbQuantitaCarrello"); // the title labels' array
        bool titoloOmbreggiato = false;
        bool trascinabile = true;
    };

    PannelloFlottante(QWidget* schermo, const Aspetto& aspetto);

    bool aperto() const { return !isHidden(); }

    // The inner area, parent of the panel's own controls.
    QFrame* interno() const { return picQuantita1_; }
    QLabel* titolo() const;

    // The add button at `posto` of the inner area, with `testo` at `punti` points; the caption takes
    // `coloreTesto` (0x00BBGGRR) when given, otherwise it keeps the colour `stileTesto` sets.
    EtichettaAttiva* creaPulsante(const QString& testo, QRect posto, double punti,
                                  std::optional<uint32_t> coloreTesto, const QString& stileTesto = {});
    // The button's colours: shape and, when given, caption.
    void coloraPulsante(uint32_t sfondo, std::optional<uint32_t> testo = {});
    // The hover colours: the shape at rest and under the pointer, and the caption's colour under the
    // pointer (none: it keeps its own).
    void impostaColoriPulsante(uint32_t riposo, uint32_t sopra, std::optional<uint32_t> testoSopra = {});
    // The steps of an add to the cart that are the panel's own.
    struct PassiAggiunta {
        // The checks in their order, with the repeat question where the panel asks one: a refusal
        // shows its message (`rifiuta`) and gives false, which ends the add with nothing written.
        std::function<bool()> controlla;
        // The cart line of the panel as it stands once the checks have passed. An error while it is
        // made is reported under "AggiungialCarrello" and ends the add with nothing written.
        std::function<RigaCarrello()> riga;
        // When the cart totals and the home page's count follow the write (AggiungiAlCarrello).
        TotaliDopoAggiunta totali = TotaliDopoAggiunta::SeScritta;
        // What follows a stored line (the panel kept open with what it remembers of the line, or
        // closed); nothing follows a line that was not stored.
        std::function<void()> dopo;
        // The button back at rest once the add has ended; otherwise its pressed look stays until the
        // pointer moves over the inner area or the button.
        bool riposoAllaFine = false;
    };
    // The add to the cart (the button, F10, Enter): ignored while an add runs or while the panel is
    // hidden. Its button is pressed (shape 0xFF, caption white), painted at once, and the pointer over
    // it changes nothing until the add ends; then the checks, the line, its write and what follows,
    // under the error report "lbAggiungi1_Click". True when the line was stored.
    bool aggiungi(const PassiAggiunta& passi);
    // True while an add runs (also while one of its messages or questions is on screen).
    bool aggiuntaInCorso() const { return aggiuntaInCorso_; }

    // Centres the panel in the screen's window, paints the inner area top to bottom from
    // `coloreIniziale` to 0xE0E0E0, puts the button at rest, shows the panel and raises it.
    void apriCentrato(uint32_t coloreIniziale);

signals:
    // A click on the title (0) or on the "X" (1).
    void titoloCliccato(int indice);
    void pulsanteCliccato();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    // A check's refusal: its message (OK button, exclamation icon), then the focus to `fuoco` when
    // given.
    static void rifiuta(const QString& testo, QWidget* fuoco = nullptr);
    // A control of the panel is displayed: shown within the panel, whether the panel is open or not.
    bool mostrato(const QWidget* controllo) const;

private:
    void pulsanteSopra();

    QFrame* picQuantita1_ = nullptr;
    EtichettaAttiva* lbTitolo_ = nullptr;
    QFrame* shpAggiungi1_ = nullptr;
    EtichettaAttiva* lbAggiungi1_ = nullptr;
    uint32_t riposo_;
    uint32_t sopra_;
    std::optional<uint32_t> testoSopra_;
    bool aggiuntaInCorso_ = false;
};
