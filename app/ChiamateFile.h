#pragma once

#include <sys/types.h>

// The system calls by which a whole file is written (ScritturaFile), each with the system's contract:
// -1 with errno set on failure. The system's own, but for a test, which may put others in their place
// (to see the file while it is written, to make a call fail) for the life of a ChiamateFileDiProva.
struct ChiamateFile {
    int (*open)(const char* percorso, int flag, mode_t modo);
    ssize_t (*write)(int fd, const void* byte, size_t quanti);
    int (*fsync)(int fd);
    int (*fchmod)(int fd, mode_t modo);
    ssize_t (*lgetxattr)(const char* percorso, const char* nome, void* valore, size_t quanti);
    ssize_t (*fgetxattr)(int fd, const char* nome, void* valore, size_t quanti);
    int (*fsetxattr)(int fd, const char* nome, const void* valore, size_t quanti, int flag);
    int (*fremovexattr)(int fd, const char* nome);
    int (*close)(int fd);
    int (*rename)(const char* da, const char* a);

    // The calls in use: the system's, or those of the innermost ChiamateFileDiProva alive.
    static const ChiamateFile& correnti();
    // The system's own.
    static const ChiamateFile& diSistema();
};

// For tests only, in one thread: `altre` are the calls in use while the object lives.
class ChiamateFileDiProva {
public:
    explicit ChiamateFileDiProva(const ChiamateFile& altre);
    ~ChiamateFileDiProva();
    ChiamateFileDiProva(const ChiamateFileDiProva&) = delete;
    ChiamateFileDiProva& operator=(const ChiamateFileDiProva&) = delete;

private:
    const ChiamateFile* prima_;
    ChiamateFile altre_;
};
