#include "platform/OdtwarzaczQt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

TOdtwarzaczQt::~TOdtwarzaczQt()
{
    delete m_efekt;
}

void TOdtwarzaczQt::Odtworz(const QString &sciezka)
{
    if (!m_efekt) {
        // Owned by the application, so that it goes before Qt's own audio
        // objects do when the program ends.
        if (!QCoreApplication::instance())
            return;
        m_efekt = new QSoundEffect(QCoreApplication::instance());
    }
    m_efekt->stop();
    // Dropping the source lets the sample go: the next play reads the file again,
    // even when it is the same path.
    m_efekt->setSource(QUrl());
    if (!QFileInfo(sciezka).isFile())
        return;
    m_efekt->setSource(QUrl::fromLocalFile(QFileInfo(sciezka).absoluteFilePath()));
    // Loading is asynchronous; the effect starts by itself once the file is read.
    m_efekt->play();
}

extern "C" Q_DECL_EXPORT TOdtwarzacz *ZebrulkaUtworzOdtwarzacz()
{
    return new TOdtwarzaczQt;
}
