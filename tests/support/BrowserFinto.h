#pragma once

#include "BrowserIncorporato.h"

#include <QStringList>

// The browser of the tests: shows nothing and records every address it is asked to show.
// Install with BrowserFinto::installa(); every browser made afterwards is one of these, and
// `ultimo()` is the latest made.
class BrowserFinto : public BrowserIncorporato {
    Q_OBJECT
public:
    using BrowserIncorporato::BrowserIncorporato;
    ~BrowserFinto() override {
        if (ultimo_ == this) ultimo_ = nullptr;
    }

    void naviga(const QString& indirizzo) override { indirizzi << indirizzo; }
    QString indirizzo() const override { return indirizzi.isEmpty() ? QString() : indirizzi.last(); }

    // The page has loaded: raises the completion as the real browser does.
    void completa() { emit navigazioneCompletata(indirizzo()); }

    QStringList indirizzi;

    static void installa() {
        impostaFabbrica([](QWidget* genitore) {
            ultimo_ = new BrowserFinto(genitore);
            return ultimo_;
        });
    }
    static void rimuovi() { impostaFabbrica({}); }
    static BrowserFinto* ultimo() { return ultimo_; }

private:
    static inline BrowserFinto* ultimo_ = nullptr;
};
