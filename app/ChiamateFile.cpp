/*
 * Keeps one pointer to the table of system calls in use, which starts at the system's own and is
 * switched by ChiamateFileDiProva.
 */
#include "ChiamateFile.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The system's open is variadic, so a lambda gives it the fixed signature of the member.
const ChiamateFile sistema{
    [](const char* percorso, int flag, mode_t modo) { return ::open(percorso, flag, modo); },
    ::write,
    ::fsync,
    ::fchmod,
    ::lgetxattr,
    ::fgetxattr,
    ::fsetxattr,
    ::fremovexattr,
    ::close,
    ::rename,
};
const ChiamateFile* inUso = &sistema;

} // namespace

const ChiamateFile& ChiamateFile::correnti() {
    return *inUso;
}
const ChiamateFile& ChiamateFile::diSistema() {
    return sistema;
}

// Points at its own copy, so `altre` need not outlive it. Nested objects must end in reverse
// order, as each restores the table it found.
ChiamateFileDiProva::ChiamateFileDiProva(const ChiamateFile& altre) : prima_(inUso), altre_(altre) {
    inUso = &altre_;
}

ChiamateFileDiProva::~ChiamateFileDiProva() {
    inUso = prima_;
}
