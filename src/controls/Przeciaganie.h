#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QMouseEvent;
class QWidget;

enum class TStanPrzeciagania { dsDragEnter, dsDragLeave, dsDragMove };

// What a control does when it takes part in a drag: as the target under the
// pointer it answers the accept test and takes the drop; as the source it hears
// how the drag ended. Positions are in the control's own coordinates.
class TUczestnikPrzeciagania
{
public:
    virtual bool DragOver(QObject *zrodlo, QPoint pozycja, TStanPrzeciagania stan);
    virtual void DragDrop(QObject *zrodlo, QPoint pozycja);
    virtual void EndDrag(QObject *cel, QPoint pozycja);

protected:
    ~TUczestnikPrzeciagania() = default;
};

// The mouse and drag events a control offers the window it lies in, as the form
// library has them: the window binds its handlers; a press handler may start a
// drag of the control, which then hears how it ended.
class TZdarzeniaMyszy : public TUczestnikPrzeciagania
{
public:
    std::function<void(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
    std::function<void(QObject *Sender, QObject *Source, int X, int Y, TStanPrzeciagania State, bool &Accept)>
        OnDragOver;
    std::function<void(QObject *Sender, QObject *Source, int X, int Y)> OnDragDrop;
    std::function<void(QObject *Sender, QObject *Target, int X, int Y)> OnEndDrag;

    // Starts a drag of the control from its last press; it becomes active once the
    // pointer has moved far enough.
    void BeginDrag();

    bool DragOver(QObject *zrodlo, QPoint pozycja, TStanPrzeciagania stan) override;
    void DragDrop(QObject *zrodlo, QPoint pozycja) override;
    void EndDrag(QObject *cel, QPoint pozycja) override;

protected:
    explicit TZdarzeniaMyszy(QWidget *kontrolka)
        : m_kontrolka(kontrolka)
    {
    }
    ~TZdarzeniaMyszy() = default;

    // Remembers where a drag would start from and runs OnMouseDown.
    void Nacisniecie(QMouseEvent *zdarzenie);

private:
    QWidget *m_kontrolka;
    QPoint m_nacisniecie;
};

// What a picture following the pointer needs to know of a drag, told after the drag
// has done its own work at each step, so that whoever listens changes nothing of it.
class TSledzeniePrzeciagania : public QObject
{
    Q_OBJECT

signals:
    // An active drag moved: from the press at start to globalnie, over cel (or none),
    // which would take the drop or not.
    void Ruch(QWidget *zrodlo, QPoint start, QPoint globalnie, QWidget *cel, bool zgoda);
    // The drag ends, before its drop and end are handled: upuszczenie says whether a
    // target takes it.
    void Koniec(QWidget *zrodlo, bool upuszczenie);
};

// Drag and drop between the controls of one window, worked out in the process
// itself: the system's drag and drop cannot give the order the game relies on
// (accept test, drop, then end of drag) and cannot be driven in tests.
//
// A drag begun on a press is pending until the pointer has moved by the
// threshold from the press; then it is active, asks the control under the
// pointer at every move and shows by the cursor whether a drop would be taken.
// The release asks once more and drops when the answer is yes. The source always
// hears the end: with the target, or with none after a refused or missing
// target, a release before the drag became active, Esc, or a lost mouse grab.
class TPrzeciaganie : public QObject
{
    Q_OBJECT

public:
    static constexpr int Prog = 5;

    // zrodlo must also be a TUczestnikPrzeciagania. A drag already in progress ends first.
    static void Rozpocznij(QWidget *zrodlo, QPoint globalnyPunktNacisniecia);
    static bool Trwa();
    static bool Aktywne();
    static void Anuluj();
    static TSledzeniePrzeciagania &Sledzenie();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    TPrzeciaganie(QWidget *zrodlo, QPoint start);
    ~TPrzeciaganie() override;

    void odlacz();
    void ruch(QPoint globalnie);
    void upuszczenie(QPoint globalnie);
    void zakoncz(QWidget *cel, QPoint globalnie);
    QWidget *celPod(QPoint globalnie) const;
    bool zapytaj(QWidget *cel, QPoint globalnie, TStanPrzeciagania stan);

    QPointer<QWidget> m_zrodlo;
    QPoint m_start;
    bool m_aktywne = false;
    QPointer<QWidget> m_cel;
    bool m_kursor = false;
    // What the cursor shows now; it is set again only when the answer changes.
    bool m_kursorZgody = false;

    static TPrzeciaganie *s_biezace;
};
