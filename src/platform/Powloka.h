#pragma once

#include <QString>

#include <functional>

// The desktop's shell: an address (mailto:, http:) goes to the user's mail program
// or web browser. The call returns at once and reports nothing; an address that
// nothing can open is simply dropped.
namespace Powloka {

void OtworzAdres(const QString &adres);

// Tests see the addresses here instead of a browser starting; an empty function
// restores the desktop.
void UstawOtwieranie(std::function<void(const QString &adres)> otworz);

} // namespace Powloka
