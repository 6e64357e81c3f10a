#pragma once

#include <QWidget>

// The login screen: the first window of the client.
class fmLogin : public QWidget {
    Q_OBJECT
public:
    explicit fmLogin(QWidget* parent = nullptr);
};
