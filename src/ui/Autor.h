#pragma once

// Who made the game and where to find it: shown by the about dialog and used by
// its links.
namespace Autor {

inline constexpr char AdresPoczty[] = "autor@example.com";
inline constexpr char StronaAutora[] = "http://www.example.com";
inline constexpr char StronaProgramu[] = "http://zebrulka.example.org";

// UTF-8; the English form spells the same line without Polish letters.
inline constexpr char LiniaAutora[] = "Copyright © 2003 Zespół Zebrulki";
inline constexpr char LiniaAutoraAngielska[] = "Copyright © 2003 Zespol Zebrulki";

} // namespace Autor
