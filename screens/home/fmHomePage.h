#pragma once

#include <QWidget>

// The home page: the hub from which every other screen is reached.
class fmHomePage : public QWidget {
    Q_OBJECT
public:
    explicit fmHomePage(QWidget* parent = nullptr);
};
