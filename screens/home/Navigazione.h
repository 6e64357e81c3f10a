#pragma once

// Showing the two windows that hand the run to each other: the login screen (at start, and when the
// head office picks another optician) and the home page (after a successful login). Each call makes a
// fresh window, not modal, that deletes itself when it closes.
void MostraLogin();
void MostraHomePage();
