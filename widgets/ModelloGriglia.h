#pragma once

#include "AspettoGriglia.h"
#include "TabellaDati.h"

#include <QAbstractTableModel>
#include <QVector>
#include <memory>
#include <optional>
#include <vector>

// The rows of a grid: a table model over the fetched rows of a recordset (TabellaDati), read cell by
// cell when the view asks, never copied. Model row r is the recordset's row r (the grid's row r + 1,
// below its heading row). Each column shows one field of the rows (or nothing when the rows lack it)
// with its heading, cell format ("Currency" or none) and the alignments of cells and heading; each row
// may carry its own two background colours, painted as a vertical gradient from the first to the
// second (one colour when they are equal).
class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Colonna {
        QString chiave;
        QString campo;
        int indiceCampo = -1;      // the field's position in the rows, -1 when they lack it
        bool perPosizione = false; // bound to the field at indiceCampo (one column per field), else by name
        QString caption;
        QString formato;
        bool valuta = false;
        int allineamento = 0;                // cells: 0 general, 5 centre, 6 right-centre, ...
        int allineamentoIntestazione = 0;    // heading
        bool grassetto = false;              // cells in bold
        std::optional<uint32_t> coloreTesto; // cells' text colour; the look's when not set
    };

    // The row's second background colour (a QColor) when it differs from the first (BackgroundRole);
    // the delegate paints the gradient between them.
    static constexpr int RuoloSecondoColore = Qt::UserRole + 1;

    explicit ModelloGriglia(QObject* parent = nullptr);

    // New rows and columns; row colours are forgotten. Columns not bound by position find their field by
    // name (the first of that name).
    void imposta(std::shared_ptr<const TabellaDati> dati, QVector<Colonna> colonne);
    const TabellaDati& dati() const { return *dati_; }
    std::shared_ptr<const TabellaDati> datiCondivisi() const { return dati_; }

    int righe() const { return dati_->righe(); }
    int colonne() const { return int(colonne_.size()); }
    const Colonna& colonna(int c) const { return colonne_[c]; }
    void impostaCaption(int c, const QString& caption);
    void impostaFormato(int c, const QString& formato);
    void impostaAllineamento(int c, bool intestazione, int allineamento);
    void impostaGrassetto(int c, bool grassetto);
    void impostaColoreTesto(int c, uint32_t colore);

    // The value of a cell (model row, column): an invalid QVariant for Null and for a column whose field
    // the rows lack.
    QVariant valore(int riga, int colonna) const;
    // The text a cell shows.
    QString testo(int riga, int colonna) const;

    // Row colours. `primo`/`secondo` select the colour; an unset colour reads as the row's design one.
    void impostaColore(int riga, bool secondo, uint32_t colore);
    uint32_t colore(int riga, bool secondo) const;

    // While notifications are held the view is told nothing of colour changes; releasing them tells it
    // once of every cell.
    void sospendiNotifiche(bool sospese);
    void impostaAspetto(const AspettoGriglia& aspetto);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento,
                        int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // The Qt alignment of an alignment value (0 general: numbers right, text left; all vertically centred).
    static Qt::Alignment allineamentoQt(int allineamento, bool numero);

private:
    bool numero(int colonna) const;
    uint32_t coloreDisegno(int riga) const;

    std::shared_ptr<const TabellaDati> dati_;
    QVector<Colonna> colonne_;
    // Row colours, allocated at the first one set; Nessuno = not set.
    static constexpr uint32_t Nessuno = 0xFFFFFFFFu;
    std::vector<uint32_t> colori1_, colori2_;
    bool sospese_ = false;
    AspettoGriglia aspetto_;
};
