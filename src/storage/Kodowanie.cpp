#include "storage/Kodowanie.h"

#include "storage/StronaKodowa.h"

#include <QStringDecoder>

namespace {
// Overlong forms, surrogates and cut sequences count as errors.
QString zUtf8(QByteArrayView bajty, bool *blad)
{
    // A byte order mark inside a value is part of the value: keep it.
    QStringDecoder dekoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString tekst = dekoder.decode(bajty);
    *blad = dekoder.hasError();
    return tekst;
}
} // namespace

QString TekstZBajtow(QByteArrayView bajty)
{
    bool blad = false;
    QString tekst = zUtf8(bajty, &blad);
    if (!blad)
        return tekst;
    return ZCp1250(bajty);
}

QByteArray BajtyTekstu(const QString &tekst)
{
    return tekst.toUtf8();
}

QByteArray BajtyJednobajtowe(const QString &tekst)
{
    if (const std::optional<QByteArray> cp1250 = DoCp1250(tekst); cp1250 && TekstZBajtow(*cp1250) == tekst)
        return *cp1250;
    return BajtyTekstu(tekst);
}
