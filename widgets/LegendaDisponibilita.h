#pragma once

#include <QFrame>
#include <cstdint>

// The fixed legend of the availability colours of the catalogue grids (picLegenda): the title
// "LEGENDA" (&H800000), a swatch &H8000 (unless the catalogue gives another green) beside "PRONTA
// CONSEGNA" (&H8000) and a swatch &H80C0FF beside "DISPONIBILE IN ALTRO MAGAZZINO" (&H40C0). It never
// changes at run time.
class LegendaDisponibilita : public QFrame {
    Q_OBJECT

public:
    explicit LegendaDisponibilita(QWidget* parent = nullptr);

    // The swatch of "PRONTA CONSEGNA" in `verde` (0x00BBGGRR).
    void impostaVerde(uint32_t verde);

private:
    QFrame* shpPronta_ = nullptr;
};
