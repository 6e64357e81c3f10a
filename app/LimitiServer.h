#pragma once

// The room of the server's columns that typed text goes into, in bytes of the server's character set
// (utf8mb4: the text's UTF-8 bytes).
inline constexpr int ByteColonnaText = 65535; // a TEXT column: the order's note, a line's note
