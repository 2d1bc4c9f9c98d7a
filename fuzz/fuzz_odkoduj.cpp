// Any text given to Odkoduj, and what start-up makes of the result for the best time:
// the bytes as text, then the strict conversion.
#include "rdzen/Blad.h"
#include "storage/Kodowanie.h"
#include "storage/Konwersja.h"
#include "storage/Rekord.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {
void wymagaj(bool warunek, const char *co)
{
    if (!warunek) {
        fprintf(stderr, "broken: %s\n", co);
        abort();
    }
}

bool cyfraHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    FuzzedDataProvider fdp(dane, rozmiar);
    const std::string kluczZWejscia = fdp.ConsumeRandomLengthString(12);
    const bool staly = fdp.ConsumeBool();
    const QByteArray klucz = staly ? QByteArray(KluczRekordu) : QByteArray::fromStdString(kluczZWejscia);
    const std::vector<uint8_t> reszta = fdp.ConsumeRemainingBytes<uint8_t>();
    const QByteArrayView tekst(reszta.data(), qsizetype(reszta.size()));

    const QByteArray jawny = Odkoduj(klucz, tekst);
    wymagaj(jawny.size() == tekst.size() / 2, "one byte per pair");

    // Any bytes come back from their scrambled form.
    const QByteArray zakodowany = Zakoduj(klucz, tekst);
    wymagaj(zakodowany.size() == 2 * tekst.size(), "two digits per byte");
    for (char c : zakodowany)
        wymagaj((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'), "lower-case hex only");
    wymagaj(Odkoduj(klucz, zakodowany) == tekst, "round trip");

    // Text made only of hexadecimal pairs scrambles back to itself, in lower case.
    const QByteArrayView pary = tekst.first(2 * jawny.size());
    bool wszystkieHex = true;
    for (char c : pary)
        wszystkieHex = wszystkieHex && cyfraHex(c);
    if (wszystkieHex)
        wymagaj(Zakoduj(klucz, jawny) == pary.toByteArray().toLower(), "hex text back");

    // Valid UTF-8 keeps its bytes; anything else is one character per byte.
    const QString napis = TekstZBajtow(jawny);
    if (BajtyTekstu(napis) != jawny)
        wymagaj(napis.size() == jawny.size(), "Windows-1250 is one character per byte");

    const std::optional<qint32> liczba = KonwersjaScisla(napis);
    try {
        const qint32 v = StrToInt(napis);
        wymagaj(liczba && *liczba == v, "StrToInt agrees with the strict conversion");
    } catch (const Blad &b) {
        wymagaj(!liczba, "StrToInt refuses only what the strict conversion refuses");
        wymagaj(b.komunikat() == QStringLiteral("'%1' is not a valid integer value").arg(napis), "message");
    }
    if (liczba)
        wymagaj(KonwersjaScisla(QString::number(*liczba)) == liczba, "decimal form converts back");
    (void)LiczbaZWpisu(napis, 7);
    return 0;
}
