#pragma once

// Looks as the optician sees them, read from where the controls stand and from what they paint: the
// labels of a panel inside the part of it that shows, with their text whole; the controls of a search
// panel clear of one another; the combos with their arrow, their text and their whole list; the colour
// painted at a point; a wrapping text's lines within its width, and what the shop copies of it.
#include "CasellaCombinata.h"
#include "ColoriVb.h"
#include "Controlli.h"
#include "NomeAccessibile.h"
#include "SchedeAttive.h"
#include "Sessione.h"
#include "TastiProva.h"
#include "TestoACapo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <QtTest>

// A control named for a report: its objectName and, for a label, its text.
inline QString NomeControllo(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l ? QStringLiteral("%1 \"%2\"").arg(w->objectName(), l->text()) : w->objectName();
}

// The rectangle of `w` in the coordinates of its ancestor `su`.
inline QRect RettangoloIn(const QWidget* w, const QWidget* su) {
    return {w->mapTo(su, QPoint(0, 0)), w->size()};
}

// The part of `w` that can be seen within `pannello`: its rectangle clipped by every widget between
// them and by the panel itself, in the panel's coordinates.
inline QRect ParteVisibile(const QWidget* w, const QWidget* pannello) {
    QRect r = RettangoloIn(w, pannello);
    for (const QWidget* a = w->parentWidget(); a && a != pannello; a = a->parentWidget())
        r &= RettangoloIn(a, pannello);
    return r & pannello->rect();
}

// The labels on show in `pannello` that lie partly outside the part of it that shows, or whose one-line
// text is wider than they are: one line each, "name "text" rectangle".
inline QStringList EtichetteTagliate(const QWidget* pannello) {
    QStringList r;
    for (const QLabel* l : pannello->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(pannello)) continue;
        const QRect tutta = RettangoloIn(l, pannello);
        const auto dove = [&] {
            return QStringLiteral("%1 (%2,%3 %4x%5)")
                .arg(NomeControllo(l))
                .arg(tutta.x())
                .arg(tutta.y())
                .arg(tutta.width())
                .arg(tutta.height());
        };
        if (ParteVisibile(l, pannello) != tutta) r << QStringLiteral("outside: ") + dove();
        if (!l->wordWrap() && l->pixmap().isNull() && !l->text().isEmpty()) {
            const int spazio = l->contentsRect().width() - qMax(0, l->indent()) - 2 * l->margin();
            if (l->fontMetrics().horizontalAdvance(l->text()) > spazio) r << QStringLiteral("cut: ") + dove();
        }
    }
    return r;
}

// Pairs of `controlli` on show whose rectangles (in `su`'s coordinates) overlap.
inline QStringList Sovrapposizioni(const QList<const QWidget*>& controlli, const QWidget* su) {
    QStringList r;
    for (int i = 0; i < controlli.size(); ++i)
        for (int j = i + 1; j < controlli.size(); ++j)
            if (RettangoloIn(controlli[i], su).intersects(RettangoloIn(controlli[j], su)))
                r << NomeControllo(controlli[i]) + QStringLiteral(" over ") + NomeControllo(controlli[j]);
    return r;
}

// The controls and captions standing on `pannello` itself, on show: those that overlap one another and
// those that lie partly outside the panel.
inline QStringList ControlliSovrapposti(const QWidget* pannello) {
    QList<const QWidget*> controlli;
    QStringList r;
    for (const QWidget* w : pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(pannello)) continue;
        controlli << w;
        if (!pannello->rect().contains(w->geometry())) r << QStringLiteral("outside: ") + NomeControllo(w);
    }
    return r + Sovrapposizioni(controlli, pannello);
}

// The controls on show standing on `pagina` itself (a detail page's labels, its photo, its notes) that
// overlap one another.
inline QStringList EtichetteSovrapposte(const QWidget* pagina) {
    QList<const QWidget*> controlli;
    for (const QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) controlli << w;
    return Sovrapposizioni(controlli, pagina);
}

// Two colours (0x00BBGGRR) alike within `scarto` steps of each channel.
inline bool ColoriSimili(uint32_t a, uint32_t b, int scarto = 3) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(int((a >> (8 * k)) & 255) - int((b >> (8 * k)) & 255)) > scarto) return false;
    return true;
}

// The colour painted at `punto` of `w` (0x00BBGGRR), read from its rendering.
inline uint32_t ColoreDipinto(QWidget* w, QPoint punto) {
    const QImage immagine = w->grab().toImage();
    return ColoriVb::vb(immagine.pixelColor(punto));
}

// The pixels of `area` of `w`'s rendering darker than mid-grey.
inline int PixelScuri(QWidget* w, QRect area) {
    const QImage immagine = w->grab().toImage();
    int scuri = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (immagine.rect().contains(x, y) && qGray(immagine.pixel(x, y)) < 128) ++scuri;
    return scuri;
}

// The share of the ink of the text `testo`, painted by `w` in `colore`, that its rendering shows: each line
// of the text drawn whole on one line in the control's font and that colour is the whole ink; a pixel is
// ink where it is darker than the text's colour lightened by 60 steps of grey (what lies behind the control
// must be lighter). About 1, or above, when every character is painted, wrapped or not; far less when the
// control cuts the text.
inline double InchiostroMostrato(QWidget* w, const QString& testo, const QColor& colore) {
    const int soglia = qGray(colore.rgb()) + 60;
    const auto inchiostro = [soglia](const QImage& i) {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (qGray(i.pixel(x, y)) < soglia) ++n;
        return n;
    };
    const QStringList righe = testo.split(QLatin1Char('\n'));
    const QFontMetrics misure(w->font());
    int largo = 1;
    for (const QString& r : righe)
        largo = qMax(largo, misure.horizontalAdvance(r));
    // A pixmap, not an image: the font takes the screen's resolution, as on the control.
    QPixmap intera(largo + 8, misure.lineSpacing() * int(righe.size()) + 8);
    intera.fill(Qt::white);
    QPainter pittore(&intera);
    pittore.setFont(w->font());
    pittore.setPen(colore);
    for (int i = 0; i < righe.size(); ++i)
        pittore.drawText(4, 4 + misure.ascent() + i * misure.lineSpacing(), righe[i]);
    pittore.end();
    const int tutto = inchiostro(intera.toImage());
    // The control over what lies behind it: alone its background would be transparent.
    const QPixmap dipinta = w->parentWidget() ? w->parentWidget()->grab(w->geometry()) : w->grab();
    return tutto == 0 ? 1.0 : double(inchiostro(dipinta.toImage())) / tutto;
}
inline double InchiostroMostrato(QLabel* l) {
    return InchiostroMostrato(l, l->text(), l->palette().color(l->foregroundRole()));
}
inline double InchiostroMostrato(TestoACapo* t) {
    return InchiostroMostrato(t, t->text(), t->palette().color(QPalette::Text));
}

// How `t` lays its text out: whether every line it laid out fits within its width, and how many lines
// there are.
inline std::pair<bool, int> RigheEntroLarghezza(TestoACapo* t) {
    bool entro = true;
    int righe = 0;
    const qreal larghezza = t->viewport()->width();
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine riga = layout->lineAt(i);
            ++righe;
            if (riga.x() + riga.naturalTextWidth() > larghezza + 0.5) entro = false;
        }
    }
    return {entro, righe};
}

// What the shop copies of `t`: everything selected with the keyboard (a click into it first, then
// Ctrl+A and Ctrl+C to the focused control), as the clipboard then holds it.
inline QString CopiatoDallaTastiera(TestoACapo* t) {
    QApplication::clipboard()->clear();
    t->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(t->window())) return QStringLiteral("<window not active>");
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    if (!QTest::qWaitFor([t] { return QApplication::focusWidget() == t; }, 2000))
        return QStringLiteral("<no focus>");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

// What a combo shows wrong, one line each: no arrow painted in its drop-down button, its text wider than
// its field, a list (opened as by a click) narrower than its longest item.
inline QStringList DifettiCombo(CasellaCombinata* c) {
    QStringList r;
    const QString nome = c->objectName();
    QStyleOptionComboBox opzione;
    opzione.initFrom(c);
    opzione.editable = c->isEditable();
    opzione.subControls = QStyle::SC_All;
    const QRect pulsante =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxArrow, c);
    if (PixelScuri(c, pulsante) < 6) r << nome + QStringLiteral(": no arrow");

    if (QLineEdit* e = c->lineEdit()) {
        QStyleOptionFrame cornice;
        cornice.initFrom(e);
        cornice.rect = e->contentsRect();
        cornice.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &cornice, e) : 0;
        QRect campo = e->style()->subElementRect(QStyle::SE_LineEditContents, &cornice, e);
        campo = campo.marginsRemoved(e->textMargins());
        // The edit's own margin of 2 pixels on each side, and the cursor's pixel.
        const int testo = e->fontMetrics().horizontalAdvance(c->currentText()) + 1;
        if (testo > campo.width() - 4)
            r << nome + QStringLiteral(": text \"%1\" cut (%2 px in %3)")
                            .arg(c->currentText())
                            .arg(testo)
                            .arg(campo.width() - 4);
    }

    int largo = 0;
    QString lunga;
    for (int i = 0; i < c->count(); ++i) {
        const int l = c->view()->fontMetrics().horizontalAdvance(c->itemText(i));
        if (l > largo) {
            largo = l;
            lunga = c->itemText(i);
        }
    }
    if (c->count() > 0) {
        c->showPopup();
        const int elenco = c->view()->viewport()->width();
        c->hidePopup();
        if (elenco < largo + 8) r << nome + QStringLiteral(": list %1 px for \"%2\"").arg(elenco).arg(lunga);
    }
    return r;
}

// DifettiCombo of every combo on show in `pannello`.
inline QStringList DifettiCombi(QWidget* pannello) {
    QStringList r;
    for (CasellaCombinata* c : pannello->findChildren<CasellaCombinata*>())
        if (c->isVisibleTo(pannello)) r += DifettiCombo(c);
    return r;
}

// How many pixels of `w`'s rendering are brighter than light grey (white text on the detail's grey).
inline int PixelChiari(QWidget* w) {
    const QImage i = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qGray(i.pixel(x, y)) > 230) ++n;
    return n;
}

// A white text painted to the right of `l`: the margin after its last white column smaller than the
// one before its first.
inline bool TestoChiaroADestra(QWidget* l) {
    const QImage i = l->grab().toImage();
    int prima = -1, ultima = -1;
    for (int x = 0; x < i.width(); ++x)
        for (int y = 0; y < i.height(); ++y)
            if (qGray(i.pixel(x, y)) > 230) {
                if (prima < 0) prima = x;
                ultima = x;
                break;
            }
    return prima >= 0 && i.width() - 1 - ultima < prima;
}

// Every tab of a search tab strip selected in turn, as the optician clicks them: the controls of its
// page that overlap and what its combos show wrong, "tab <n>: ..." each.
inline QStringList DifettiSchedeRicerca(SchedeAttive* schede) {
    QStringList difetti;
    for (int k = 1; k <= schede->count(); ++k) {
        schede->selezionaScheda(k);
        QWidget* pagina = schede->pagina(k);
        if (!pagina->isVisible()) difetti << QStringLiteral("tab %1: not shown").arg(k);
        for (const QString& d : ControlliSovrapposti(pagina) + DifettiCombi(pagina))
            difetti << QStringLiteral("tab %1: %2").arg(k).arg(d);
    }
    return difetti;
}

// The search fields of every tab of a search tab strip (combos, text fields, tick boxes) that the
// accessibility tools cannot name: no accessible name, a name that a screen reader does not read as it
// (NomeAccessibileDi: a combo read by the text it holds), or a caption label of theirs that says another
// text; and the captions that name no field. "tab <n>: <field>: ..." each.
inline QStringList CampiSenzaNome(SchedeAttive* schede) {
    QStringList difetti;
    for (int k = 1; k <= schede->count(); ++k) {
        QWidget* pagina = schede->pagina(k);
        const auto difetto = [&](const QString& chi, const QString& cosa) {
            difetti << QStringLiteral("tab %1: %2: %3").arg(k).arg(chi, cosa);
        };
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QCheckBox*>(w))
                continue;
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
            if (w->accessibleName().isEmpty()) {
                difetto(w->objectName(), QStringLiteral("no accessible name"));
                continue;
            }
            const NomeAccessibile letto = NomeAccessibileDi(w);
            if (!letto.errore.isEmpty())
                difetto(w->objectName(), letto.errore);
            else if (letto.nome != w->accessibleName())
                difetto(w->objectName(), QStringLiteral("named \"%1\", read as \"%2\" through %3")
                                             .arg(w->accessibleName(), letto.nome, letto.via));
        }
        for (QLabel* l : pagina->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            if (!l->buddy())
                difetto(l->text(), QStringLiteral("a caption that names no field"));
            else if (l->buddy()->accessibleName() != l->text())
                difetto(l->buddy()->objectName(), QStringLiteral("named \"%1\" under the caption \"%2\"")
                                                      .arg(l->buddy()->accessibleName(), l->text()));
        }
    }
    return difetti;
}

// What is wrong with the name the accessibility tools give the search field `campo` of `schermo`, which
// should be `didascalia`: its accessible name; the name a screen reader reads (a combo read with a text
// in it, as the optician leaves it: the first item chosen by key where the screen leaves it empty and
// has items); and the caption it is labelled by (a tick box's own text, or a label related to it). The
// tab of `schede` that holds the field is selected first, when given. Empty when nothing is.
inline QString DifettoNomeCampo(QWidget* schermo, const QString& campo, const QString& didascalia,
                                SchedeAttive* schede = nullptr) {
    QWidget* w = Controllo(schermo, campo);
    if (!w) return QStringLiteral("no such field");
    for (int k = 1; schede && k <= schede->count(); ++k)
        if (schede->pagina(k)->isAncestorOf(w)) schede->selezionaScheda(k);
    if (w->accessibleName() != didascalia)
        return QStringLiteral("accessible name \"%1\"").arg(w->accessibleName());
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->currentText().isEmpty() && combo->count() > 0) {
            if (!DaiFuoco(combo) || !TastoAlFuoco(Qt::Key_Down))
                return QStringLiteral("no focus to take a key");
            if (combo->currentText().isEmpty()) return QStringLiteral("an empty combo");
        }
    }
    const NomeAccessibile letto = NomeAccessibileDi(w);
    if (!letto.errore.isEmpty()) return letto.errore;
    if (letto.nome != didascalia)
        return QStringLiteral("read as \"%1\" through %2").arg(letto.nome, letto.via);
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(w);
    if (!accessibile) return QStringLiteral("no accessibility interface");
    QStringList etichette;
    for (const auto& [etichetta, relazione] : accessibile->relations(QAccessible::Label))
        etichette << etichetta->text(QAccessible::Name);
    // A tick box that no label names is labelled by its own text.
    auto* casella = qobject_cast<QCheckBox*>(w);
    if (etichette.isEmpty() && casella && casella->text() == didascalia) return {};
    if (etichette != QStringList{didascalia})
        return QStringLiteral("labelled by \"%1\"").arg(etichette.join(QStringLiteral("\", \"")));
    return {};
}

// The detail panel of a catalogue screen opened by a click on its picture, confidential mode first set
// to `confidenziale` and applied: the labels that EtichetteTagliate finds in it, or why it did not open.
template <class Schermo> QStringList EtichetteDelDettaglioTagliate(Schermo& schermo, bool confidenziale) {
    sessione().ModalitaConfidenziale = confidenziale;
    schermo.GestioneConfidenziale();
    QTest::mouseClick(Controllo(&schermo, QStringLiteral("imgDettaglioArticolo")), Qt::LeftButton);
    QWidget* pannello = Controllo(&schermo, QStringLiteral("picDettaglio"));
    if (!pannello->isVisible()) return {QStringLiteral("the detail panel did not open")};
    return EtichetteTagliate(pannello);
}
