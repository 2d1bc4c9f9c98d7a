#pragma once

#include <QString>

// The home folder the system keeps for this user's account, whatever the environment
// says; empty when it has none.
QString KatalogKonta();
