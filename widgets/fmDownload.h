#pragma once

#include <QWidget>

// The small window without commands shown while the updater is fetched and written: "DOWNLOAD
// AGGIORNAMENTO IN CORSO..." and "attendere prego..".
class fmDownload : public QWidget {
    Q_OBJECT
public:
    explicit fmDownload(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
