#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>

class QLabel;
class QWidget;

// A caption of a screen: plain text (never markup) at `posto` of `genitore`, in `carattere`, of colour
// `colore` (0x00BBGGRR) on a transparent background, named `nome`.
QLabel* NuovaDidascalia(QWidget* genitore, const QString& nome, const QString& testo, QRect posto,
                        const QFont& carattere, uint32_t colore,
                        Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);
