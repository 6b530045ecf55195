/*
 * Maps one code point to one through GLib, so ß stays ß.
 */
#include "engine/text/letter_case.h"

#include <glib.h>

char32_t ToUpperCase(char32_t codePoint) { return g_unichar_toupper(codePoint); }
