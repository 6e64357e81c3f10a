#include "OperazioniFocus.h"

#include "ColoriVb.h"
#include "GestioneErrore.h"
#include "NumeriItaliani.h"
#include "Tavolozza.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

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

} // namespace

void sbOperazioni_su_GotFocus(QWidget* controllo) {
    Trappa("sbOperazioni_su_GotFocus", [&] { ColoriVb::impostaSfondo(controllo, Tavolozza::CampoConFuoco); });
}

void sbOperazioni_su_LostFocus(QWidget* controllo) {
    Trappa("sbOperazioni_su_LostFocus", [&] {
        ColoriVb::impostaSfondo(controllo, Tavolozza::CampoSenzaFuoco);
        const std::optional<QString> testo = testoDi(controllo);
        if (!testo || !NumeriItaliani::eNumero(*testo)) return;
        ColoriVb::impostaTesto(controllo, NumeriItaliani::aDouble(*testo) > 0 ? Tavolozza::NumeroPositivo
                                                                              : Tavolozza::NumeroNonPositivo);
    });
}
