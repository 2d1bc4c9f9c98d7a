#pragma once

#include <QString>

#include <functional>

// The help viewer: a window of its own beside the game (not modal; the game and
// its clocks go on). A help file is an HTML document; its contents are the top
// of the document and a numbered topic is the anchor of that number. A file that
// cannot be read, or a topic it lacks, is told in the help window itself.
namespace Pomoc {

inline constexpr int TematLicencji = 200;

void PokazSpis(const QString &plik);
void PokazTemat(const QString &plik, int temat);

// Tests see the requests here instead of a window; temat is 0 for the contents.
void UstawPrzegladarke(std::function<void(const QString &plik, int temat)> przegladarka);

} // namespace Pomoc
