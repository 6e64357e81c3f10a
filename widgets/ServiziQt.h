#pragma once

#include "DialoghiQt.h"
#include "ShellQt.h"

// The real dialogs and shell services, installed for as long as this object lives: what a program
// (the client or a developer's tool) sets up right after its QApplication.
class ServiziQt {
public:
    ServiziQt();
    ~ServiziQt();
    ServiziQt(const ServiziQt&) = delete;
    ServiziQt& operator=(const ServiziQt&) = delete;

private:
    DialoghiQt dialoghi_;
    ShellQt shell_;
};
