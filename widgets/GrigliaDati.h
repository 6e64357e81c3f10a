#pragma once

#include "AspettoGriglia.h"
#include "ColonnaGriglia.h"
#include "ColonnaProgetto.h"
#include "StileColonna.h"
#include "StileRiga.h"

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <cstdint>

class ControlloDati;
class ModelloGriglia;
class Recordset;

// The error of a column position (or key) the grid does not have.
inline constexpr int32_t ErroreColonnaGriglia = -2147213308;

// The grid of the catalogue and cart screens: a read-only table over the rows of a recordset, bound
// either to a recordset (setDataSource(Recordset*)) or to a data control (setDataSource(ControlloDati*),
// which it follows: every refresh of the control rebinds the grid, so a failed refresh leaves it empty).
//
// Binding makes one column per field, in field order, keyed and headed by the field name, shown, of a
// default width; a grid given a design-time layout (impostaColonneProgetto) keeps that layout instead.
// Cells are read from the recordset's rows when they are painted: binding does no work per row.
//
// Positions, as the screens count them:
//   - columns(k): k from 1 (ColIndex); columns(key): by key, without regard to case;
//   - cellAt(r, c): both from 0; row 0 is the heading row, the recordset's rows are 1 .. rowCount() - 1;
//     column c is the column whose colIndex() is c + 1, or c itself in a grid with a heading column;
//   - rowCount(): the recordset's rows + 1.
// The current row is the recordset's current record: moving one moves the other (the program moves it
// with impostaRecordCorrente). Binding puts the current row at the recordset's current record (the
// first when it has none) without raising rowColChange.
//
// The grid previews no keys of its own: Enter and Esc go on to its parent, letters search nothing. The
// screen's key preview (AnteprimaTasti) sees every key first. Handlers of the signals trap their errors.
class GrigliaDati : public QTableView {
    Q_OBJECT

public:
    explicit GrigliaDati(QWidget* parent = nullptr);
    ~GrigliaDati() override;

    // DataSource: binds at once to the recordset (owned by the caller, alive while bound) and keeps
    // following it through reBind().
    void setDataSource(Recordset* recordset);
    // Bound to a data control: binds now and after every refresh of the control.
    void setDataSource(ControlloDati* controllo);
    // ReBind: binds again to the current rows of the recordset or data control.
    void reBind();

    // A design-time layout: these columns, kept through every binding. An empty list goes back to one
    // column per field.
    void impostaColonneProgetto(const QVector<ColonnaProgetto>& colonne);

    // A heading column (the record selector) before the data columns, `larghezzaTwips` wide, without a
    // caption: cell column 0 (empty cells), so that cellAt(r, c) reads the column whose ColIndex is c.
    // Columns(k) still counts the data columns from 1.
    void impostaColonnaIntestazione(int larghezzaTwips);
    bool haColonnaIntestazione() const { return colonnaIntestazione_; }

    int columnCount() const;
    // Errore -2147213308 for a position outside 1 .. columnCount() or a key the grid does not have.
    ColonnaGriglia columns(int posizione);
    ColonnaGriglia columns(const QString& chiave);
    // The column's ColIndex, 0 when the grid has no column of that key.
    int indiceColonna(const QString& chiave) const;

    int rowCount() const;
    // The value of a cell: the field's value (an invalid QVariant for Null); row 0 gives the heading.
    // Errore -2147213308 for a column outside the grid, 9 for a row outside it.
    QVariant cellAt(int riga, int colonna) const;
    // Rows.At(riga).Style; Errore 9 for a row outside 0 .. rowCount() - 1.
    StileRiga rowStyle(int riga);

    // RedrawEnabled: while False the grid does not repaint; True repaints it once.
    bool redrawEnabled() const { return ridisegno_; }
    void setRedrawEnabled(bool abilitato);

    // The recordset's row that is current in the grid (0-based), -1 when none.
    int recordCorrente() const;
    // Makes the recordset's row `record` (0-based) current, as a click on it does.
    void impostaRecordCorrente(int record);

    const AspettoGriglia& aspetto() const { return aspetto_; }
    void impostaAspetto(const AspettoGriglia& aspetto);

signals:
    // A double click on a row.
    void dblClick();
    // The current cell moved to another row or column; the previous row (1 .. rowCount() - 1, 0 for
    // none) and the previous column's ColIndex (0 for none).
    void rowColChange(int rigaPrecedente, int colonnaPrecedente);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyboardSearch(const QString& ricerca) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    friend class ColonnaGriglia;
    friend class StileColonna;
    friend class StileRiga;

    struct StatoColonna {
        int larghezzaTwips = 0;
        bool nascosta = false;
    };

    Recordset* sorgente() const;
    void lega(Recordset* recordset);
    void applicaStatoColonne();
    void controllaColonna(int c) const;
    int primaColonnaVisibile() const;
    void controllaRiga(int r) const;
    void correnteCambiata(const QModelIndex& corrente, const QModelIndex& precedente);
    int larghezzaPredefinita(const QString& caption) const;

    // Column settings, used by the handles; c is 0-based.
    bool nascosta(int c) const;
    void impostaNascosta(int c, bool nascosta);
    int larghezza(int c) const;
    void impostaLarghezza(int c, int twips);

    ModelloGriglia* modello_;
    Recordset* recordset_ = nullptr;
    QPointer<ControlloDati> controllo_;
    QVector<ColonnaProgetto> progetto_;
    QVector<StatoColonna> statoColonne_;
    QHash<QString, int> chiavi_; // key in small letters -> 0-based column
    AspettoGriglia aspetto_;
    bool ridisegno_ = true;
    bool inLegatura_ = false;
    bool colonnaIntestazione_ = false;
};
