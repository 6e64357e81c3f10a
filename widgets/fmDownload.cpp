#include "fmDownload.h"

#include "CentraForm.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

fmDownload::fmDownload(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("fmDownload");
    setWindowTitle("Praxilo - Aggiornamento");
    setFixedSize(500, 130);
    auto* titolo = new QLabel("DOWNLOAD AGGIORNAMENTO IN CORSO...", this);
    titolo->setObjectName("lbDownload");
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet("color: #0f2a47; font-size: 15px; font-weight: bold;");
    auto* attesa = new QLabel("attendere prego..", this);
    attesa->setObjectName("lbAttendere");
    attesa->setAlignment(Qt::AlignCenter);
    attesa->setStyleSheet("color: #4a5a6a; font-size: 13px;");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(20, 28, 20, 28);
    l->addWidget(titolo);
    l->addWidget(attesa);
    CentraForm(this);
}

void fmDownload::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf4, 0xf7, 0xfa));
    p.fillRect(QRect(0, 0, width(), 6), QColor(0x12, 0x60, 0x7a));
    p.setPen(QColor(0x9a, 0xad, 0xbd));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
