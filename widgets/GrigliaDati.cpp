/*
 * Shows the rows of a recordset in a table and keeps the grid's current row and the recordset's
 * current record in step. Both setDataSource forms and a new design-time layout end in reBind and
 * so in lega, which rebuilds the columns, the key index and the selection. Widths and hidden flags
 * are kept in statoColonne_, parallel to the model's columns, and pushed from there to the header.
 * Moves of the current cell come back through correnteCambiata, which inLegatura_ silences while
 * binding or hiding a column moves the selection.
 */
#include "GrigliaDati.h"

#include "ColoriVb.h"
#include "ControlloDati.h"
#include "DelegatoGriglia.h"
#include "Errore.h"
#include "ModelloGriglia.h"
#include "Recordset.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// Both column lookups fail with this one number, which passoColonna in the layout code tests to
// skip a column the grid lacks.
Errore colonnaNonValida() {
    return Errore(ErroreColonnaGriglia, "Invalid column index");
}

QString rgb(uint32_t colore) {
    return ColoriVb::qt(colore).name();
}

} // namespace

GrigliaDati::GrigliaDati(QWidget* parent) : QTableView(parent), modello_(new ModelloGriglia(this)) {
    setModel(modello_);
    setItemDelegate(new DelegatoGriglia(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* intestazione = horizontalHeader();
    intestazione->setSectionResizeMode(QHeaderView::Interactive);
    intestazione->setSectionsMovable(false);
    intestazione->setSectionsClickable(false);
    intestazione->setHighlightSections(false);
    intestazione->setStretchLastSection(false);
    intestazione->setMinimumSectionSize(0);
    intestazione->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Has to follow setModel, which installs a new selection model; a connection to an earlier one
    // would hear nothing.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GrigliaDati::correnteCambiata);
    impostaAspetto(aspetto_);
}

GrigliaDati::~GrigliaDati() = default;

void GrigliaDati::impostaAspetto(const AspettoGriglia& a) {
    aspetto_ = a;
    modello_->impostaAspetto(a);
    QFont celle(a.carattere);
    celle.setPointSizeF(a.puntiCelle);
    setFont(celle);
    QFont titoli(a.carattere);
    titoli.setPointSizeF(a.puntiIntestazione);
    titoli.setBold(true);
    horizontalHeader()->setFont(titoli);
    // A cell font 15 pixels high gives rows of 23.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(celle).height() + 8);
    const QColor titolo = ColoriVb::qt(a.sfondoIntestazione);
    // The first arg call fills %1 to %10 in one pass, leaving %11 for the number in the second. %6
    // serves twice, as the header's background and as the lower end of the gradient.
    setStyleSheet(
        QStringLiteral("QTableView { background-color: %1; border: 1px solid %2; gridline-color: %3;"
                       " selection-background-color: %4; selection-color: %5; outline: 0; }"
                       "QHeaderView { background-color: %6; border: none; }"
                       "QHeaderView::section { color: %7; border: none; border-right: 1px solid %8;"
                       " border-bottom: 1px solid %9; padding: 4px %11px;"
                       " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %10, stop:1 %6); }")
            .arg(rgb(a.sfondo.value_or(a.rigaPrima)), rgb(a.bordo), rgb(a.linee), rgb(a.selezione),
                 rgb(a.testoSelezione), titolo.name(), rgb(a.testoIntestazione), titolo.lighter(140).name(),
                 titolo.darker(130).name(), titolo.lighter(118).name())
            .arg(a.margineIntestazione));
    // The heading column (record selector) takes the grid's background below its last row.
    verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView { background-color: %1; }").arg(rgb(a.sfondo.value_or(a.rigaPrima))));
}

// --- binding ---------------------------------------------------------------------------------------

Recordset* GrigliaDati::sorgente() const {
    // The control is asked for its recordset at each call, so one replaced by a refresh is picked
    // up. If the control is destroyed, the QPointer turns null and the result is recordset_, which
    // is null in that kind of binding.
    if (controllo_) return &controllo_->recordset();
    return recordset_;
}

void GrigliaDati::setDataSource(Recordset* recordset) {
    // A control left connected would go on rebinding the grid at each of its refreshes, sending
    // the scroll bars back to the start.
    if (controllo_) disconnect(controllo_, nullptr, this, nullptr);
    controllo_ = nullptr;
    recordset_ = recordset;
    reBind();
}

void GrigliaDati::setDataSource(ControlloDati* controllo) {
    // Also covers binding the same control twice, which would otherwise rebind the grid twice per
    // refresh.
    if (controllo_) disconnect(controllo_, nullptr, this, nullptr);
    recordset_ = nullptr;
    controllo_ = controllo;
    if (controllo) connect(controllo, &ControlloDati::recordsetCambiato, this, &GrigliaDati::reBind);
    reBind();
}

void GrigliaDati::impostaColonneProgetto(const QVector<ColonnaProgetto>& colonne) {
    progetto_ = colonne;
    QVector<ModelloGriglia::Colonna> definite;
    QVector<StatoColonna> stato;
    for (const ColonnaProgetto& p : progetto_) {
        ModelloGriglia::Colonna col;
        col.chiave = p.chiave;
        col.campo = p.campo;
        col.caption = p.caption;
        col.formato = p.formato;
        definite.push_back(col);
        stato.push_back({p.larghezzaTwips, p.nascosta});
    }
    // lega takes a layout's columns back from the model and their state from statoColonne_, not
    // from progetto_, so both must be set before reBind. With an empty list they are set empty,
    // and lega then makes one column per field.
    modello_->imposta(modello_->datiCondivisi(), definite);
    statoColonne_ = stato;
    reBind();
}

int GrigliaDati::larghezzaPredefinita(const QString& caption) const {
    // The heading's text plus 18 pixels, held between 60 and 220: a text of 30 pixels gives 60,
    // one of 100 gives 118, one of 300 gives 220. The heading font in force at binding counts; a
    // later impostaAspetto does not measure again.
    const int px = QFontMetrics(horizontalHeader()->font()).horizontalAdvance(caption) + 18;
    return TwipsDaPixel(std::clamp(px, 60, 220));
}

void GrigliaDati::reBind() {
    lega(sorgente());
}

void GrigliaDati::lega(Recordset* rs) {
    // Keeps correnteCambiata from moving the recordset or raising rowColChange until the new
    // selection is in place.
    inLegatura_ = true;
    // The table is shared with the recordset, which lets correnteCambiata tell later whether both
    // still hold the same rows. Without a recordset an empty table stands in.
    std::shared_ptr<const TabellaDati> dati = rs ? rs->datiCondivisi() : std::make_shared<TabellaDati>();

    QVector<ModelloGriglia::Colonna> colonne;
    QVector<StatoColonna> stato;
    if (progetto_.isEmpty()) {
        colonne.reserve(dati->colonne());
        stato.reserve(dati->colonne());
        for (int c = 0; c < dati->colonne(); ++c) {
            ModelloGriglia::Colonna col;
            col.chiave = col.campo = col.caption = dati->colonna(c).nome;
            col.indiceCampo = c;
            col.perPosizione = true;
            colonne.push_back(col);
            stato.push_back({larghezzaPredefinita(col.caption), false});
        }
    } else {
        // The design-time layout stays as the program left it; only the rows change.
        for (int c = 0; c < modello_->colonne(); ++c)
            colonne.push_back(modello_->colonna(c));
        stato = statoColonne_;
    }

    modello_->imposta(dati, colonne);
    statoColonne_ = stato;
    // Filled from the last column back, because insert replaces the value of a key already there:
    // with keys Nome, Prezzo, NOME, "nome" goes to 2 first and ends at 0.
    chiavi_.clear();
    // Two columns of one key: the key finds the first.
    for (int c = modello_->colonne() - 1; c >= 0; --c)
        chiavi_.insert(modello_->colonna(c).chiave.toLower(), c);
    // Must come after imposta, since it addresses header sections by the index of the new columns.
    applicaStatoColonne();

    const int righe = modello_->righe();
    if (righe > 0 && modello_->colonne() > 0) {
        int r = rs ? rs->riga() : 0;
        // A record position outside the rows, such as 7 among 5 rows, falls back to the first row,
        // and the recordset is moved there too so that both agree.
        if (r < 0 || r >= righe) {
            r = 0;
            if (rs) rs->vaiA(0);
        }
        selectionModel()->setCurrentIndex(modello_->index(r, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // Clearing the selection model also reports a change of current cell, which the flag keeps
        // quiet.
        selectionModel()->clear();
    }
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    inLegatura_ = false;
}

// Writes the stored state over the header. A width the user has dragged is not stored, so the next
// binding puts the stored one back.
void GrigliaDati::applicaStatoColonne() {
    QHeaderView* h = horizontalHeader();
    for (int c = 0; c < statoColonne_.size(); ++c) {
        const StatoColonna& s = statoColonne_[c];
        h->setSectionHidden(c, s.nascosta);
        h->resizeSection(c, PixelDaTwips(s.larghezzaTwips));
    }
}

// --- columns ---------------------------------------------------------------------------------------

int GrigliaDati::columnCount() const {
    return modello_->colonne();
}

void GrigliaDati::controllaColonna(int c) const {
    if (c < 0 || c >= modello_->colonne()) throw colonnaNonValida();
}

ColonnaGriglia GrigliaDati::columns(int posizione) {
    // Position 1 becomes index 0; position 0 becomes -1 and is refused.
    controllaColonna(posizione - 1);
    return ColonnaGriglia(this, posizione - 1);
}

ColonnaGriglia GrigliaDati::columns(const QString& chiave) {
    const auto it = chiavi_.constFind(chiave.toLower());
    if (it == chiavi_.cend()) throw colonnaNonValida();
    return ColonnaGriglia(this, *it);
}

int GrigliaDati::indiceColonna(const QString& chiave) const {
    const auto it = chiavi_.constFind(chiave.toLower());
    return it == chiavi_.cend() ? 0 : *it + 1;
}

bool GrigliaDati::nascosta(int c) const {
    return statoColonne_[c].nascosta;
}

// Returns 0 when all columns are hidden, so callers cannot take the result as proof that the
// column is visible.
int GrigliaDati::primaColonnaVisibile() const {
    for (int c = 0; c < statoColonne_.size(); ++c)
        if (!statoColonne_[c].nascosta) return c;
    return 0;
}

void GrigliaDati::impostaNascosta(int c, bool nascosta) {
    StatoColonna& s = statoColonne_[c];
    s.nascosta = nascosta;
    horizontalHeader()->setSectionHidden(c, nascosta);
    // A width set while the column was hidden was only stored, so it reaches the header here.
    if (!nascosta) horizontalHeader()->resizeSection(c, PixelDaTwips(s.larghezzaTwips));
    // The current cell leaves a column that is hidden, quietly: the row stays the current one.
    const QModelIndex corrente = currentIndex();
    // The last test is for column 0 hidden with no visible column left: there is nowhere to go,
    // and the current cell stays.
    if (nascosta && corrente.isValid() && corrente.column() == c && primaColonnaVisibile() != c) {
        // The former value is put back afterwards, not simply false, so a call made during a
        // binding does not end its silence.
        const bool prima = inLegatura_;
        inLegatura_ = true;
        selectionModel()->setCurrentIndex(modello_->index(corrente.row(), primaColonnaVisibile()),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        inLegatura_ = prima;
    }
}

int GrigliaDati::larghezza(int c) const {
    const StatoColonna& s = statoColonne_[c];
    // The header reports size 0 for a hidden section, so the stored width is the answer.
    if (s.nascosta) return s.larghezzaTwips;
    const int px = horizontalHeader()->sectionSize(c);
    // While the section still has the pixels of the stored width, the exact twips are returned,
    // free of rounding; another size means the section was resized, and the pixels are converted.
    return px == PixelDaTwips(s.larghezzaTwips) ? s.larghezzaTwips : TwipsDaPixel(px);
}

void GrigliaDati::impostaLarghezza(int c, int twips) {
    // Zero is accepted; only negative widths are refused.
    if (twips < 0) throw Errore(380, "Valore della proprietà non valido");
    StatoColonna& s = statoColonne_[c];
    s.larghezzaTwips = twips;
    if (!s.nascosta) horizontalHeader()->resizeSection(c, PixelDaTwips(twips));
}

// --- rows and cells --------------------------------------------------------------------------------

int GrigliaDati::rowCount() const {
    // Counts the heading row, so 5 records give 6 and an unbound grid still has row 0.
    return modello_->righe() + 1;
}

void GrigliaDati::controllaRiga(int r) const {
    if (r < 0 || r >= rowCount()) throw Errore::indiceFuoriIntervallo();
}

void GrigliaDati::impostaColonnaIntestazione(int larghezzaTwips) {
    colonnaIntestazione_ = true;
    verticalHeader()->show();
    verticalHeader()->setFixedWidth(PixelDaTwips(larghezzaTwips));
}

QVariant GrigliaDati::cellAt(int riga, int colonna) const {
    if (colonnaIntestazione_) {
        if (colonna == 0) {
            controllaRiga(riga);
            return {};
        }
        // With a heading column, cellAt(2, 3) reads data column 2 of record 1; without one it
        // reads data column 3 of the same record.
        --colonna;
    }
    // The column is checked first, so when both are out of range the column error is raised.
    controllaColonna(colonna);
    controllaRiga(riga);
    if (riga == 0) return modello_->colonna(colonna).caption;
    return modello_->valore(riga - 1, colonna);
}

StileRiga GrigliaDati::rowStyle(int riga) {
    controllaRiga(riga);
    return StileRiga(this, riga);
}

void GrigliaDati::setRedrawEnabled(bool abilitato) {
    // Calls are not counted: after two calls with false, a single true turns drawing back on.
    if (ridisegno_ == abilitato) return;
    ridisegno_ = abilitato;
    modello_->sospendiNotifiche(!abilitato);
    viewport()->setUpdatesEnabled(abilitato);
    // The headings are painted by a widget of their own, which has to be frozen and refreshed
    // separately.
    horizontalHeader()->viewport()->setUpdatesEnabled(abilitato);
    if (abilitato) {
        viewport()->update();
        horizontalHeader()->viewport()->update();
    }
}

// --- current row -----------------------------------------------------------------------------------

int GrigliaDati::recordCorrente() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void GrigliaDati::impostaRecordCorrente(int record) {
    if (record < 0 || record >= modello_->righe()) throw Errore::indiceFuoriIntervallo();
    int c = currentIndex().isValid() ? currentIndex().column() : 0;
    // Keeps the current column unless it is out of range or hidden, so that the current cell does
    // not land where it cannot be seen.
    if (c >= statoColonne_.size() || statoColonne_[c].nascosta) c = primaColonnaVisibile();
    const QModelIndex i = modello_->index(record, c);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

void GrigliaDati::correnteCambiata(const QModelIndex& corrente, const QModelIndex& precedente) {
    if (inLegatura_) return;
    // If the recordset has taken other rows since the last binding, this row number belongs to the
    // old ones and must not move it; the signal is still raised. The move comes before the signal,
    // so handlers find the recordset on the new record.
    if (Recordset* rs = sorgente();
        rs && corrente.isValid() && rs->datiCondivisi() == modello_->datiCondivisi())
        rs->vaiA(corrente.row());
    if (corrente.row() == precedente.row() && corrente.column() == precedente.column()) return;
    emit rowColChange(precedente.isValid() ? precedente.row() + 1 : 0,
                      precedente.isValid() ? precedente.column() + 1 : 0);
}

// --- input -----------------------------------------------------------------------------------------

void GrigliaDati::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        evento->ignore();
        return;
    default:
        QTableView::keyPressEvent(evento);
    }
}

// The base class would jump to a row matching the typed letters, and the recordset would move with
// it.
void GrigliaDati::keyboardSearch(const QString&) {}

void GrigliaDati::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTableView::mouseDoubleClickEvent(evento);
    // A double click on the empty space below the last row hits no cell and raises nothing.
    if (evento->button() == Qt::LeftButton && indexAt(evento->position().toPoint()).isValid())
        emit dblClick();
}
