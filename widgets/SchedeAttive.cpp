/*
 * Tab widget whose callers count positions from 1 while QTabWidget counts from 0, the shift being
 * made here. A page's key is kept as a dynamic property on the page widget itself, so it follows
 * the page when tabs move.
 */
#include "SchedeAttive.h"

#include "Errore.h"

#include <QTabBar>

namespace {

const char* const ProprietaChiave = "praxiloChiaveScheda";

// A light strip: flat tabs, the chosen one white and bold on the white page.
const char* const Aspetto = R"(
QTabWidget::pane { border: 1px solid #C3CCD6; border-radius: 3px; top: -1px; background: #FFFFFF; }
QTabBar::tab { background: #EDF1F6; color: #33404D; border: 1px solid #C3CCD6; border-bottom: none;
               padding: 5px 14px; margin-right: 2px;
               border-top-left-radius: 3px; border-top-right-radius: 3px; }
QTabBar::tab:selected { background: #FFFFFF; color: #0A2A7A; font-weight: bold; }
QTabBar::tab:hover:!selected { background: #DEE6F0; }
)";

} // namespace

SchedeAttive::SchedeAttive(QWidget* parent) : QTabWidget(parent) {
    setDocumentMode(false);
    setUsesScrollButtons(true);
    setStyleSheet(QString::fromLatin1(Aspetto));
    connect(this, &QTabWidget::currentChanged, this, [this](int i) {
        // The index is -1 once no tab is left; that is not announced.
        if (i >= 0) emit schedaCambiata(i + 1);
    });
}

int SchedeAttive::aggiungiScheda(QWidget* pagina, const QString& caption, const QString& chiave) {
    // Set before `addTab`: the first tab added becomes current and emits `schedaCambiata(1)`
    // inside that call, when a listener may already ask for the key.
    pagina->setProperty(ProprietaChiave, chiave);
    return addTab(pagina, caption) + 1;
}

void SchedeAttive::controlla(int posizione) const {
    if (posizione < 1 || posizione > count()) throw Errore::indiceFuoriIntervallo();
}

void SchedeAttive::selezionaScheda(int posizione) {
    controlla(posizione);
    setCurrentIndex(posizione - 1);
}

// Gives the first match, ignoring case, or 0, which is no valid position. An empty key is turned
// away first, as it would match pages that have none.
int SchedeAttive::posizioneChiave(const QString& chiave) const {
    if (chiave.isEmpty()) return 0;
    for (int i = 0; i < count(); ++i)
        if (widget(i)->property(ProprietaChiave).toString().compare(chiave, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString SchedeAttive::chiave(int posizione) const {
    controlla(posizione);
    return widget(posizione - 1)->property(ProprietaChiave).toString();
}

QWidget* SchedeAttive::pagina(int posizione) const {
    controlla(posizione);
    return widget(posizione - 1);
}

void SchedeAttive::impostaBarraVisibile(bool visibile) {
    tabBar()->setVisible(visibile);
}
