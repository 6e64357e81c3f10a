/*
 * Serves a view with the text, colours, fonts and alignments of a shared, read-only table, worked
 * out at each request. Setting the data binds every column to a field position, and the cell
 * methods rely on that binding: -1 gives an empty cell. Row colours sit apart from the data in two
 * vectors sized to the current rows, so they are dropped whenever the data change. Setters
 * announce just the role they touch, and cell changes made while notifications are held are
 * covered by one signal for the whole grid at release.
 */
#include "ModelloGriglia.h"

#include "ColoriVb.h"
#include "FormatoItaliano.h"
#include "NumeriItaliani.h"
#include "Valuta.h"

#include <QBrush>
#include <QFont>

// Starting from an empty table keeps dati_ non-null, which righe() and the cell methods count on.
ModelloGriglia::ModelloGriglia(QObject* parent)
    : QAbstractTableModel(parent), dati_(std::make_shared<TabellaDati>()) {}

void ModelloGriglia::imposta(std::shared_ptr<const TabellaDati> dati, QVector<Colonna> colonne) {
    beginResetModel();
    // A null table is replaced by an empty one, so the grid simply has no rows.
    dati_ = dati ? std::move(dati) : std::make_shared<TabellaDati>();
    colonne_ = std::move(colonne);
    for (Colonna& c : colonne_) {
        // A column bound by position keeps the index it came with; one without a field name stays
        // unbound.
        if (!c.perPosizione) c.indiceCampo = c.campo.isEmpty() ? -1 : dati_->indice(c.campo);
        // A position past the last field is unbound: index 5 over 4 fields becomes -1.
        if (c.indiceCampo >= dati_->colonne()) c.indiceCampo = -1;
        c.valuta = c.formato.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0;
    }
    // Emptied rather than refilled: the next impostaColore allocates them for the new row count.
    colori1_.clear();
    colori2_.clear();
    endResetModel();
}

void ModelloGriglia::impostaCaption(int c, const QString& caption) {
    colonne_[c].caption = caption;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

void ModelloGriglia::impostaFormato(int c, const QString& formato) {
    colonne_[c].formato = formato;
    colonne_[c].valuta = formato.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0;
    // Without rows the last index would be row -1, which is no valid cell, so nothing is
    // announced.
    if (!sospese_ && righe() > 0) emit dataChanged(index(0, c), index(righe() - 1, c), {Qt::DisplayRole});
}

void ModelloGriglia::impostaAllineamento(int c, bool intestazione, int allineamento) {
    if (intestazione) {
        colonne_[c].allineamentoIntestazione = allineamento;
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else {
        colonne_[c].allineamento = allineamento;
        if (!sospese_ && righe() > 0)
            emit dataChanged(index(0, c), index(righe() - 1, c), {Qt::TextAlignmentRole});
    }
}

void ModelloGriglia::impostaGrassetto(int c, bool grassetto) {
    colonne_[c].grassetto = grassetto;
    if (!sospese_ && righe() > 0) emit dataChanged(index(0, c), index(righe() - 1, c), {Qt::FontRole});
}

void ModelloGriglia::impostaColoreTesto(int c, uint32_t colore) {
    // The top byte is dropped, leaving 0x00BBGGRR.
    colonne_[c].coloreTesto = colore & 0x00FFFFFFu;
    if (!sospese_ && righe() > 0) emit dataChanged(index(0, c), index(righe() - 1, c), {Qt::ForegroundRole});
}

QVariant ModelloGriglia::valore(int riga, int colonna) const {
    const int f = colonne_[colonna].indiceCampo;
    if (f < 0) return {};
    return dati_->valore(riga, f);
}

bool ModelloGriglia::numero(int colonna) const {
    const int f = colonne_[colonna].indiceCampo;
    if (f < 0) return false;
    switch (dati_->colonna(f).tipo) {
    case TabellaDati::Tipo::Intero:
    case TabellaDati::Tipo::Decimale:
    case TabellaDati::Tipo::Reale:
        return true;
    default:
        return false;
    }
}

// Null and unbound cells give an empty text; otherwise the field's type picks the conversion, and
// a currency column turns whatever reads as an amount into one.
QString ModelloGriglia::testo(int riga, int colonna) const {
    const Colonna& col = colonne_[colonna];
    const int f = col.indiceCampo;
    if (f < 0 || dati_->nullo(riga, f)) return {};
    const QByteArrayView grezzo = dati_->grezzo(riga, f);
    try {
        switch (dati_->colonna(f).tipo) {
        case TabellaDati::Tipo::Testo: {
            const QString t = QString::fromUtf8(grezzo);
            // A text field in a currency column is formatted only if it reads as an Italian
            // number; other text is shown unchanged.
            if (col.valuta && NumeriItaliani::eNumero(t)) return FormattaImporto(NumeriItaliani::aValuta(t));
            return t;
        }
        case TabellaDati::Tipo::Intero:
            if (col.valuta) return FormattaImporto(Valuta::daIntero(grezzo.toLongLong()));
            return QString::fromLatin1(grezzo);
        case TabellaDati::Tipo::Decimale:
            // An amount that cannot be parsed falls through to the plain text of the value below.
            if (col.valuta)
                if (const auto v = Valuta::daTestoSql(QString::fromLatin1(grezzo)))
                    return FormattaImporto(*v);
            return TestoValore(dati_->valore(riga, f));
        case TabellaDati::Tipo::Reale:
            if (col.valuta) return FormattaImporto(grezzo.toDouble());
            return TestoValore(dati_->valore(riga, f));
        case TabellaDati::Tipo::Binario:
            return {};
        default:
            return TestoValore(dati_->valore(riga, f));
        }
    } catch (...) {
        // A value the formats cannot read is shown as it came.
        return QString::fromUtf8(grezzo);
    }
}

uint32_t ModelloGriglia::coloreDisegno(int riga) const {
    return riga % 2 == 0 ? aspetto_.rigaPrima : aspetto_.rigaSeconda;
}

void ModelloGriglia::impostaColore(int riga, bool secondo, uint32_t colore) {
    std::vector<uint32_t>& v = secondo ? colori2_ : colori1_;
    // The first colour set allocates an entry for every row, all marked as not set.
    if (v.empty()) v.assign(size_t(righe()), Nessuno);
    // The mask also keeps a stored colour from equalling Nessuno: 0xFFFFFFFF is stored as
    // 0x00FFFFFF.
    v[size_t(riga)] = colore & 0x00FFFFFFu;
    if (!sospese_ && colonne() > 0)
        emit dataChanged(index(riga, 0), index(riga, colonne() - 1),
                         {Qt::BackgroundRole, RuoloSecondoColore});
}

// An unset second colour falls back to the first, and an unset first to the alternating design
// colour. With only the first of row 3 set, both calls return it and the row is painted plain.
uint32_t ModelloGriglia::colore(int riga, bool secondo) const {
    const std::vector<uint32_t>& v = secondo ? colori2_ : colori1_;
    if (!v.empty() && v[size_t(riga)] != Nessuno) return v[size_t(riga)];
    if (secondo) return colore(riga, false);
    return coloreDisegno(riga);
}

void ModelloGriglia::sospendiNotifiche(bool sospese) {
    // Holds are not counted: a second hold does nothing, and a single release ends them.
    if (sospese_ == sospese) return;
    sospese_ = sospese;
    if (!sospese_ && righe() > 0 && colonne() > 0)
        emit dataChanged(index(0, 0), index(righe() - 1, colonne() - 1));
}

void ModelloGriglia::impostaAspetto(const AspettoGriglia& aspetto) {
    aspetto_ = aspetto;
    // Announced even while notifications are held.
    if (righe() > 0 && colonne() > 0) emit dataChanged(index(0, 0), index(righe() - 1, colonne() - 1));
}

// A valid parent is a cell, and cells of a table have no children.
int ModelloGriglia::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : righe();
}

int ModelloGriglia::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colonne();
}

Qt::Alignment ModelloGriglia::allineamentoQt(int allineamento, bool numero) {
    // 1..9: left, centre, right in the top, middle and bottom bands, in reading order.
    if (allineamento >= 1 && allineamento <= 9) {
        static const Qt::Alignment orizzontale[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static const Qt::Alignment verticale[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        // For 6, k is 5: 5 % 3 = 2 gives right and 5 / 3 = 1 gives the vertical centre.
        const int k = allineamento - 1;
        return orizzontale[k % 3] | verticale[k / 3];
    }
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const int r = indice.row(), c = indice.column();
    switch (ruolo) {
    case Qt::DisplayRole:
        return testo(r, c);
    case Qt::TextAlignmentRole:
        // Under general alignment a currency column goes right even when its field is text.
        return int(allineamentoQt(colonne_[c].allineamento, numero(c) || colonne_[c].valuta));
    case Qt::BackgroundRole:
        return QBrush(ColoriVb::qt(colore(r, false)));
    case RuoloSecondoColore: {
        const uint32_t secondo = colore(r, true);
        // An empty value tells the delegate that there is no gradient to paint.
        return secondo == colore(r, false) ? QVariant() : QVariant(ColoriVb::qt(secondo));
    }
    case Qt::ForegroundRole:
        return QBrush(ColoriVb::qt(colonne_[c].coloreTesto.value_or(aspetto_.testo)));
    case Qt::FontRole: {
        // Without a font from the model, the view uses its own.
        if (!colonne_[c].grassetto) return {};
        QFont carattere(aspetto_.carattere);
        carattere.setPointSizeF(aspetto_.puntiCelle);
        carattere.setBold(true);
        return carattere;
    }
    default:
        return {};
    }
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= colonne()) return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return colonne_[sezione].caption;
    case Qt::TextAlignmentRole:
        // Passing false puts a general heading on the left, even above numbers.
        return int(allineamentoQt(colonne_[sezione].allineamentoIntestazione, false));
    default:
        return {};
    }
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex& indice) const {
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
