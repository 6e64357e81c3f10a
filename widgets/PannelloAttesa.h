#pragma once

#include <QFrame>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QVBoxLayout;

// A waiting panel: shown before a long call on the GUI thread, painted at once, hidden after it. A
// child panel of a screen, or a small window of its own (`tipo` Qt::Window). Its rows are captions,
// either in a centred column (`riga`) or at a place of their own (`rigaIn`); when given a gradient, the
// panel (or its `area`) is painted with it at every showing.
//
// `mostra` shows it above its siblings and repaints it through RidisegnaOra: no click or key reaches
// the program meanwhile.
class PannelloAttesa : public QFrame {
    Q_OBJECT

public:
    PannelloAttesa(QWidget* genitore, const QString& nome, Qt::WindowFlags tipo = {});

    // A caption in the centred column.
    QLabel* riga(const QString& nome, const QString& testo);
    // A caption at `posto` (pixels of `dove`, the panel itself when null).
    QLabel* rigaIn(const QString& nome, const QString& testo, QRect posto, QWidget* dove = nullptr);

    // The gradient (0x00BBGGRR, top to bottom) painted over `area` (the panel when null) at every
    // showing.
    void impostaSfumatura(uint32_t da, uint32_t a, QWidget* area = nullptr);

    void mostra();

private:
    QVBoxLayout* colonna_ = nullptr;
    std::optional<std::pair<uint32_t, uint32_t>> sfumatura_;
    QWidget* area_ = nullptr;
};
