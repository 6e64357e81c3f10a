#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <type_traits>

// A growable array of plain values (bytes, offsets) in one block of memory: room is added without being
// filled (the values are written next). A large block (from 1 MiB) is mapped from the system on its
// own, in huge pages where the system has them (a first write then costs one page fault for 2 MiB, not
// one for 4 KiB), and grows and shrinks by moving its pages, without copying. Copies hold only the
// values in use.
template <class T> class MemoriaGrezza {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    MemoriaGrezza() = default;
    ~MemoriaGrezza() { libera(); }
    MemoriaGrezza(const MemoriaGrezza& altra) { aggiungi(altra.dati_, altra.usati_); }
    MemoriaGrezza& operator=(const MemoriaGrezza& altra) {
        if (this != &altra) {
            usati_ = 0;
            aggiungi(altra.dati_, altra.usati_);
        }
        return *this;
    }
    MemoriaGrezza(MemoriaGrezza&& altra) noexcept { scambia(altra); }
    MemoriaGrezza& operator=(MemoriaGrezza&& altra) noexcept {
        MemoriaGrezza vuota;
        vuota.scambia(altra);
        scambia(vuota);
        return *this;
    }

    const T* data() const { return dati_; }
    T* data() { return dati_; }
    size_t size() const { return usati_; }
    size_t capacity() const { return capienza_; }
    const T& operator[](size_t i) const { return dati_[i]; }

    // Room for at least `n` values in all.
    void reserve(size_t n) {
        if (n > capienza_) rialloca(n);
    }
    void push_back(T v) {
        if (usati_ == capienza_) cresci(1);
        dati_[usati_++] = v;
    }
    void aggiungi(const T* v, size_t n) {
        if (n > capienza_ - usati_) cresci(n);
        if (n > 0) std::memcpy(dati_ + usati_, v, n * sizeof(T));
        usati_ += n;
    }
    // Room for `n` more values at the end, taken into use unwritten; the caller writes them.
    T* allunga(size_t n) {
        if (n > capienza_ - usati_) cresci(n);
        T* libero = dati_ + usati_;
        usati_ += n;
        return libero;
    }
    // Gives back the room that holds no value.
    void compatta() {
        if (usati_ < capienza_) rialloca(usati_);
    }

private:
    void cresci(size_t almeno) { rialloca(std::max(usati_ + almeno, capienza_ + capienza_ / 2 + 16)); }
    static constexpr size_t SogliaMappata = size_t(1) << 20;
    static constexpr size_t Pagina = 4096;

    static size_t byteMappati(size_t n) { return (n * sizeof(T) + Pagina - 1) / Pagina * Pagina; }

    void rialloca(size_t n) {
        if (n == 0) {
            libera();
            return;
        }
        void* nuovi = nullptr;
        if (n * sizeof(T) < SogliaMappata) {
            if (mappata_) {
                nuovi = std::malloc(n * sizeof(T));
                if (!nuovi) throw std::bad_alloc();
                std::memcpy(nuovi, dati_, std::min(usati_, n) * sizeof(T));
                munmap(dati_, byteMappati(capienza_));
                mappata_ = false;
            } else {
                nuovi = std::realloc(dati_, n * sizeof(T));
                if (!nuovi) throw std::bad_alloc();
            }
        } else if (mappata_) {
            nuovi = mremap(dati_, byteMappati(capienza_), byteMappati(n), MREMAP_MAYMOVE);
            if (nuovi == MAP_FAILED) throw std::bad_alloc();
        } else {
            nuovi = mmap(nullptr, byteMappati(n), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (nuovi == MAP_FAILED) throw std::bad_alloc();
            madvise(nuovi, byteMappati(n), MADV_HUGEPAGE);
            if (usati_ > 0) std::memcpy(nuovi, dati_, usati_ * sizeof(T));
            std::free(dati_);
            mappata_ = true;
        }
        dati_ = static_cast<T*>(nuovi);
        capienza_ = mappata_ ? byteMappati(n) / sizeof(T) : n;
        usati_ = std::min(usati_, capienza_);
    }
    void libera() {
        if (mappata_)
            munmap(dati_, byteMappati(capienza_));
        else
            std::free(dati_);
        dati_ = nullptr;
        capienza_ = usati_ = 0;
        mappata_ = false;
    }
    void scambia(MemoriaGrezza& altra) noexcept {
        std::swap(dati_, altra.dati_);
        std::swap(usati_, altra.usati_);
        std::swap(capienza_, altra.capienza_);
        std::swap(mappata_, altra.mappata_);
    }

    T* dati_ = nullptr;
    size_t usati_ = 0;
    size_t capienza_ = 0;
    bool mappata_ = false; // from mmap, else from malloc
};
