#pragma once

#include <QString>

// Who holds a thing in a shared file: this process, told apart from a later one that
// got the same number after it ended.
//
// The mark is "<pid> <start>", the start being the kernel's start time of the process.
QString ZnakProcesu();
// The process the mark names still runs (this one included). A mark that does not
// read as one names nobody.
bool ProcesZyje(const QString &znak);
