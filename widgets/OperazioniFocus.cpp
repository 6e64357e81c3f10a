#include "OperazioniFocus.h"

#include "ColoriVb.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"
#include "Tavolozza.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include <optional>

namespace {

// The dynamic properties that hold a control's focus colours (0x00BBGGRR) and the style sheet of its own
// it had before the first of them.
const char* const ProprietaSfondo = "sfondoFuoco";
const char* const ProprietaTesto = "testoFuoco";
const char* const ProprietaFoglio = "foglioPrimaDelFuoco";
const char* const Selettore = "coloriFuoco";

// The control's text, nothing for a control that has none.
std::optional<QString> testoDi(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return std::nullopt;
}

QString nomeColore(const QVariant& colore) {
    return ColoriVb::qt(colore.toUInt()).name();
}

// The focus colours are what the control paints: besides its palette they go into a style sheet of its
// own, after the one it had, which no style sheet of the screen around it can override (the catalogues'
// sets the fields' background and text). The rule names the control alone, and the text box inside a
// combo, which paints the combo's text.
void applicaAlFoglio(QWidget* w) {
    if (!w->property(ProprietaFoglio).isValid()) w->setProperty(ProprietaFoglio, w->styleSheet());
    QString dichiarazioni;
    if (const QVariant s = w->property(ProprietaSfondo); s.isValid())
        dichiarazioni += QStringLiteral("background-color: %1; ").arg(nomeColore(s));
    if (const QVariant t = w->property(ProprietaTesto); t.isValid())
        dichiarazioni += QStringLiteral("color: %1; ").arg(nomeColore(t));
    w->setProperty(Selettore, true);
    const QString sel = QStringLiteral("*[%1=\"true\"]").arg(QLatin1String(Selettore));
    w->setStyleSheet(w->property(ProprietaFoglio).toString() +
                     QStringLiteral("\n%1, %1 QLineEdit { %2}").arg(sel, dichiarazioni));
}

void impostaSfondo(QWidget* w, uint32_t colore) {
    ColoriVb::impostaSfondo(w, colore);
    w->setProperty(ProprietaSfondo, colore);
    applicaAlFoglio(w);
}

void impostaTesto(QWidget* w, uint32_t colore) {
    ColoriVb::impostaTesto(w, colore);
    w->setProperty(ProprietaTesto, colore);
    applicaAlFoglio(w);
}

} // namespace

void sbOperazioni_su_GotFocus(QWidget* controllo) {
    Trappa("sbOperazioni_su_GotFocus", [&] {
        if (controllo) impostaSfondo(controllo, Tavolozza::CampoConFuoco);
    });
}

void sbOperazioni_su_LostFocus(QWidget* controllo) {
    Trappa("sbOperazioni_su_LostFocus", [&] {
        if (!controllo) return;
        impostaSfondo(controllo, Tavolozza::CampoSenzaFuoco);
        const std::optional<QString> testo = testoDi(controllo);
        if (!testo || !NumeriItaliani::eNumero(*testo)) return;
        impostaTesto(controllo, NumeriItaliani::aDouble(*testo) > 0 ? Tavolozza::NumeroPositivo
                                                                    : Tavolozza::NumeroNonPositivo);
    });
}

bool CambioDiFuoco(const QWidget* controllo, const QFocusEvent& evento) {
    if (evento.reason() == Qt::PopupFocusReason) return false;
    // The list of the control's own, open over it, takes the keyboard for a while.
    for (const QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
        if (w == controllo) return false;
    return true;
}
