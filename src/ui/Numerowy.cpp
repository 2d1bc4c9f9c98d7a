/*
 * A dialog that reads a deal number as text and accepts only what OdczytajNumer parses. The
 * constructor offers the current number selected and lays out the label, the field, a hidden
 * complaint label and the buttons in one column of fixed size. It then sets the captions from the
 * napisy table. accept() stands in for OK: bad text shows the complaint and keeps the dialog open,
 * while good text is stored for Wybrany before it closes. Cancel leaves the number that was passed
 * in.
 */
#include "ui/Numerowy.h"

#include "model/ZapisRuchow.h"
#include "platform/Napisy.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Keyed by the object names the constructor gives the dialog and its label.
const TNapis napisy[] = {
    {"Numerowa", {"Rozdanie nr", "Deal number"}},
    {"LNumer", {"Numer rozdania (od 0 do 4294967295):", "Deal number (0 to 4294967295):"}},
};

// %1 is the text typed, shortened if long.
const TTekst zlyNumer{"„%1” nie jest numerem rozdania. Wpisz liczbę całkowitą od 0 do 4294967295.",
                      "\"%1\" is not a deal number. Enter a whole number from 0 to 4294967295."};

} // namespace

TNumerowa::TNumerowa(std::uint32_t numer, QWidget *wlasciciel)
    : QDialog(wlasciciel)
    , m_wybrany(numer)
{
    setObjectName(QStringLiteral("Numerowa"));
    // No context-help button in the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    LNumer = new QLabel(this);
    LNumer->setObjectName(QStringLiteral("LNumer"));
    Numer = new QLineEdit(QString::number(numer), this);
    Numer->setObjectName(QStringLiteral("Numer"));
    // Typing at once replaces the offered number.
    Numer->selectAll();
    // The label's shortcut letter moves the focus to the field.
    LNumer->setBuddy(Numer);
    LBlad = new QLabel(this);
    LBlad->setObjectName(QStringLiteral("LBlad"));
    LBlad->setWordWrap(true);
    // Hidden until a bad number; the layout then grows to show it.
    LBlad->hide();
    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(przyciski, &QDialogButtonBox::accepted, this, &TNumerowa::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &TNumerowa::reject);
    // A new try clears the old complaint.
    connect(Numer, &QLineEdit::textEdited, LBlad, &QWidget::hide);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(LNumer);
    uklad->addWidget(Numer);
    uklad->addWidget(LBlad);
    uklad->addWidget(przyciski);
    // The window follows the layout's size, growing and shrinking as LBlad shows and hides.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    UstawNapisy(this, napisy);
    // Wide enough for the complaint without making the window jump.
    LBlad->setMinimumWidth(LNumer->sizeHint().width());
}

void TNumerowa::accept()
{
    // Spaces around the number are allowed.
    const QString tekst = Numer->text().trimmed();
    const auto numer = OdczytajNumer(tekst.toStdString());
    if (!numer) {
        // A long paste is quoted by its ends: the window keeps its width.
        const QString cytat = LBlad->fontMetrics().elidedText(tekst, Qt::ElideMiddle, LNumer->sizeHint().width() / 2);
        LBlad->setText(Tekst(zlyNumer).arg(cytat));
        LBlad->show();
        // Focus and selection return, so the next keystroke replaces the rejected text.
        Numer->setFocus();
        Numer->selectAll();
        return;
    }
    // Stored only on success; a cancel keeps the earlier value.
    m_wybrany = *numer;
    QDialog::accept();
}
