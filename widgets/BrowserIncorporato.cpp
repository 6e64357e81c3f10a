#include "BrowserIncorporato.h"

namespace {

// The browser of a program that installed none: an empty surface that remembers the address.
class BrowserMuto : public BrowserIncorporato {
public:
    using BrowserIncorporato::BrowserIncorporato;
    void naviga(const QString& indirizzo) override { indirizzo_ = indirizzo; }
    QString indirizzo() const override { return indirizzo_; }

private:
    QString indirizzo_;
};

BrowserIncorporato::Fabbrica& fabbricaInstallata() {
    static BrowserIncorporato::Fabbrica f;
    return f;
}

} // namespace

BrowserIncorporato* BrowserIncorporato::crea(QWidget* genitore) {
    if (const Fabbrica& f = fabbricaInstallata()) return f(genitore);
    return new BrowserMuto(genitore);
}

void BrowserIncorporato::impostaFabbrica(Fabbrica fabbrica) {
    fabbricaInstallata() = std::move(fabbrica);
}
