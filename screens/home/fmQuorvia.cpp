/*
 * Shows a web portal in an embedded browser that fills the window beside a back picture. The
 * constructor builds the back control and the hidden browser, then runs Form_Load, which sizes the
 * browser, sends it to the address from IndirizzoPortale and shows it. Later resizes go through
 * the same dimensiona, so the layout rule stands in one place. The address is worked out once per
 * window, from the session as it is at construction.
 */
#include "fmQuorvia.h"

#include "BrowserIncorporato.h"
#include "ComandoIndietro.h"
#include "EtichettaAttiva.h"
#include "GestioneErrore.h"
#include "ImpostazioniInstallazione.h"
#include "Sessione.h"
#include "Twips.h"

#include <QPainter>

#include <algorithm>

namespace {
// An empty string that is not null still counts as present.
bool nullo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}
} // namespace

fmQuorvia::fmQuorvia(QWidget* genitore) : QWidget(genitore, Qt::Window) {
    setObjectName("fmQuorvia");
    setWindowTitle(QStringLiteral("Quorvia On Line"));
    resize(1003, 690);

    ComandoIndietro::Aspetto aspetto;
    aspetto.immagine = {6, 10, 40, 40};
    aspetto.linea = {8, 56, 36, 2};
    aspetto.anello = Qt::white;
    aspetto.fondo = QColor(0x1b, 0x2c, 0x57);
    aspetto.coloreLinea = QStringLiteral("#7aa2ff");
    auto* indietro = new ComandoIndietro(this, aspetto);
    connect(indietro, &ComandoIndietro::clic, this, &fmQuorvia::imgBack_Click);
    imgBack = indietro->immagine();
    lineEsci = indietro->linea();
    lineEsci->show();

    WebBrowser1 = BrowserIncorporato::crea(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setGeometry(54, 10, 100, 100);
    WebBrowser1->hide();

    // Must come last: dimensiona reads imgBack and WebBrowser1.
    Form_Load();
}

QString fmQuorvia::IndirizzoPortale() {
    const Sessione& s = sessione();
    const QString host = ImpostazioniInstallazione::valore("IndirizzoPortale",
                                                           QStringLiteral("https://portale.quorvia.example"));
    const QString account = ImpostazioniInstallazione::valore("AccountPortale", QStringLiteral("lucenta"));
    if (s.connIni.ipad != QLatin1String("S") && !nullo(s.UtentePortale) && !nullo(s.PasswordPortale))
        return host + "/pag/Menu.php?user=" + account + "&cana=" + s.UtentePortale.toString() +
               "&senu=" + s.PasswordPortale.toString();
    return host + "/index.php?user=" + account;
}

void fmQuorvia::Form_Load() {
    Trappa("Form_Load", [this] {
        dimensiona();
        WebBrowser1->naviga(IndirizzoPortale());
        WebBrowser1->show();
    });
}

void fmQuorvia::dimensiona() {
    const int margine = PixelDaTwips(300);
    // If 300 twips come to 20 pixels and the picture is 40 wide, a 1003 x 690 window gives a
    // browser of 943 x 670.
    WebBrowser1->resize(std::max(0, width() - imgBack->width() - margine), std::max(0, height() - margine));
}

void fmQuorvia::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Qt holds back the resize event of a window not yet shown, so the constructor's resize() does
    // not get here before the browser exists.
    Trappa("Form_Resize", [this] { dimensiona(); });
}

void fmQuorvia::imgBack_Click() {
    Trappa("imgBack_Click", [this] { close(); });
}

void fmQuorvia::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x1f, 0x45));
}
